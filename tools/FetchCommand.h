#pragma once
#include <QStringList>

#include <ostream>

// `swellchart-cli fetch --coast FILE [--step DEG] [--max-fetch KM] [--spread DEG] [--output OUT]`:
// every segment's fetch toward every direction, as CSV or as rays in a GIS file.
int RunFetchCommand(const QStringList &arguments, std::ostream &out, std::ostream &err);
