#pragma once
#include "WaveClimate.h"

#include <string>
#include <string_view>

// Reads a wave climate from a file's text; the first non-empty line says which kind it is.
//
// A buoy record in NDBC's standard meteorological layout: a header line of whitespace-separated
// column names, "#YY MM DD hh mm ... WVHT DPD APD MWD ..." (2007 on), "YYYY MM DD hh [mm] ..."
// (before) or "YY MM DD hh ..." (the oldest, years 19YY). Columns are found by name: WVHT the
// significant wave height (m), MWD the direction the waves come from (degrees true), DPD the
// dominant period (s, optional). Other lines starting with '#' (the units line) are passed over,
// and a later header line (files joined one after another) sets the columns from there on.
// Missing values are MM (realtime files), or 99 / 999 / 9999 in any decimal form (historical
// files; 99 is a real direction, so in MWD only 999 and 9999 are missing). A record without a
// wave height or direction is skipped and counted; one without a period is kept without one.
//
// A directional climate table: CSV with the header direction,height,frequency[,period] (any
// order and case), one row per bin; frequency in hours or as a share; an empty period cell
// means no period.
//
// Line ends may be LF, CRLF or CR; a UTF-8 byte order mark is passed over. On a bad file returns
// false with one line in error: "NAME: line N: what is wrong", or "NAME: what is wrong" for the
// file as a whole. climate is filled only on success.
bool ReadClimateText(std::string_view name, std::string_view text, WaveClimate &climate,
                     std::string &error);

// "skipped 12 records without a wave height or direction", or empty when none was skipped.
std::string SkippedRecordsLine(const WaveClimate &climate);
