#pragma once
#include <sstream>
#include <string>
#include <vector>

// A CSV text as rows of cells, the header first; an empty last cell is kept. Plain cells only:
// the program's tables quote nothing.
inline std::vector<std::vector<std::string>> CsvRows(const std::string &csv)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(csv);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> cells;
        std::istringstream parts(line);
        for (std::string cell; std::getline(parts, cell, ',');)
            cells.push_back(cell);
        if (!line.empty() && line.back() == ',')
            cells.emplace_back();
        rows.push_back(cells);
    }
    return rows;
}
