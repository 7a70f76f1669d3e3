#pragma once
// What a played run came to, as the headless mode prints it once its frames are done.
#include <string>

struct RunSummary {
    int score = 0;
    int coins = 0;
    int meters = 0;
    std::string endedBy;  // the fatal hit's type, or "nothing" while the run goes on
};

// From the run's statistics and the run controller of the current world.
RunSummary SummarizeRun();
// "score S, coins C, meters M, ended by H".
std::string FormatRunSummary(const RunSummary& summary);
// Prints the line on standard output.
void PrintRunSummary();
