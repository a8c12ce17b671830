#pragma once
#include <QStringList>

#include <ostream>

// `swellchart-cli exposure --coast FILE --climate FILE [--above H] [--output OUT]`: how often each
// beach segment gets a wave, from a buoy record or a climate table.
int RunExposureCommand(const QStringList &arguments, std::ostream &out, std::ostream &err);
