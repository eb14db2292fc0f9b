// The cheapest way to give each row of a cost table its own column (the
// Hungarian method), with its working arrays kept from call to call: the
// solver asks for one at almost every state it meets.
#pragma once

#include <vector>

namespace talvenmoor::solver {

class CheapestAssignment {
public:
    // `cost` holds rows × columns entries, row by row; rows <= columns.
    int cost(const std::vector<int>& cost, int rows, int columns);

private:
    std::vector<int> u_, v_, owner_, way_, least_;
    std::vector<char> used_;
};

}  // namespace talvenmoor::solver
