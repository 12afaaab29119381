// The assignment table's firmware limits by panel type and firmware version:
// how many rows the panel takes and the table's write and read function
// numbers. One table for the model's checks and the main window's refusal
// text, so that a limit is written down once.
#pragma once

struct LimitWierszy {
    int typ, wersja;
    int limit;          // rows the firmware takes; 0: no limit of its own (the table's capacity)
    int zapis, odczyt;  // the table's write and read function numbers
};

// clang-format off
inline constexpr LimitWierszy LIMITY_WIERSZY[] = {
    {4, 22, 10000, 138, 182}, {4, 23, 64000, 138, 182}, {4, 30, 64000, 138, 182}, {4, 31, 0, 141, 185},
    {4, 39, 0, 141, 185},     {4, 40, 0, 141, 185},
    {5, 13, 10000, 138, 182}, {5, 20, 64000, 138, 182}, {5, 21, 0, 141, 185},
    {6, 13, 64000, 138, 182}, {6, 14, 0, 141, 185},
    {3, 17, 64000, 138, 182}, {3, 18, 0, 141, 185},
    {7, 10, 0, 141, 185},     {8, 10, 0, 141, 185},
};
// clang-format on
