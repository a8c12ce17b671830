#pragma once
#include "DirectionRange.h"
#include "FormDescription.h"

// A slider's range and the position it starts at.
struct SliderSetting
{
    int Min = 0;
    int Max = 0;
    int Position = 0;
};

// The sliders of Form1Layout. swellchart-cli takes its ranges and defaults from here, so that
// its commands accept what the window's sliders can be moved to.
inline constexpr SliderSetting WindDirectionSlider{
    .Min = BuiltInDirections.min, .Max = BuiltInDirections.max, .Position = 185};
inline constexpr SliderSetting WaveHeightSlider{.Min = 0, .Max = 30, .Position = 0};
// Where opening a coast file moves the height slider that stands at 0, so that the coast opens in
// colour; a height the user set stays.
inline constexpr int OpeningSeaHeight = 2;

// The window's caption; a loaded coast's file name follows it.
inline constexpr const char *WindowCaption = "TORVALE";

// The main window's layout: where each control sits, its size, text, fonts, colours, ranges,
// tab order and handlers.
extern const FormDescription Form1Layout;
