// Random play at length, best under the sanitizers:  fuzz EVENTS [FIRST_SEED [SEED_STEP]]
// Over the title screen, the house and its popup, the rooms and the certificate. Seeds take the
// five rooms in turn, so a step of 5 makes for one room.

#include <iostream>
#include <map>
#include <string>

#include "tools/player/Mischief.h"

int main(int argc, char** argv) try {
    if (argc < 2 || argc > 4) throw std::invalid_argument("");
    const long wanted = std::stol(argv[1]);
    auto seed = unsigned(argc > 2 ? std::stoul(argv[2]) : 0);
    const auto step = unsigned(argc > 3 ? std::stoul(argv[3]) : 1);

    long events = 0;
    long visits = 0;
    long presses = 0;
    long holds = 0;
    long wipes = 0;
    std::map<std::string, long> bursts;
    for (; events < wanted; seed += step, ++visits) {
        // Should it crash, the last line tells the seed.
        std::cerr << "\rseed " << seed << ' ' << std::flush;
        const tansyvale::tools::Mischief visit(seed);
        events += visit.events;
        presses += visit.resetPresses;
        holds += visit.resetHolds;
        wipes += visit.wipes;
        for (const auto& [place, count] : visit.bursts) bursts[place] += count;
        if (visit.failure) {
            std::cout << *visit.failure;
            return 1;
        }
    }
    std::cout << events << " random events in " << visits << " visits, and no dead end\n"
              << "bursts on the title " << bursts["title"] << ", the house " << bursts["house"]
              << ", its popup " << bursts["popup"] << ", the rooms " << bursts["room"]
              << ", the certificate " << bursts["certificate"] << "\n"
              << "Reset pressed " << presses << " times, " << holds << " of them for 2 s, and "
              << wipes << " wipes of finished rooms\n";
} catch (const std::logic_error&) {
    std::cerr << "usage: fuzz EVENTS [FIRST_SEED [SEED_STEP]]\n"
                 "Random play over the title, the house and its popup, the rooms and the "
                 "certificate.\n";
    return 2;
}
