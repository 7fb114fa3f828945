// The texts a user types or pastes into amount and number boxes, with what each kind of box
// reads from them ("refused": the box refuses the text and nothing is written). Window tests run
// the texts through their boxes and their save.
#pragma once

struct TypedFigureCase {
    const char* Text;
    const char* Number;      // an unsigned box with decimals (an amount, a rate), to two places
    const char* WholeNumber; // a box of whole numbers (a pad, receipt or order number)
    const char* Signed;      // a box that takes a sign and at most two decimals (a budget)
};

inline constexpr TypedFigureCase kTypedFigureCases[] = {
    {"1250", "1250.00", "1250.00", "1250.00"},
    {" 7 ", "7.00", "7.00", "7.00"},
    {"1,00,000", "100000.00", "100000.00", "100000.00"},
    {"100,000", "100000.00", "100000.00", "100000.00"},
    {"12,34,567.50", "1234567.50", "refused", "1234567.50"},
    {"1,00,00,000", "10000000.00", "10000000.00", "10000000.00"},
    {".5", "0.50", "refused", "0.50"},
    {"5.", "5.00", "5.00", "5.00"},
    {"", "0.00", "0.00", "0.00"},
    {"===", "0.00", "0.00", "0.00"},
    {"-1,000.50", "refused", "refused", "-1000.50"},
    {"0500", "500.00", "500.00", "500.00"},
    {"1,0000", "refused", "refused", "refused"},
    {"0,500", "refused", "refused", "refused"}, // a decimal comma: half a rupee, not 500
    {"00,500", "refused", "refused", "refused"},
    {"0,00,500", "refused", "refused", "refused"},
    {"10,00", "refused", "refused", "refused"},
    {"1,000,00", "refused", "refused", "refused"},
    {"100,00,000", "refused", "refused", "refused"},
    {"1.000,50", "refused", "refused", "refused"},
    {"500/-", "refused", "refused", "refused"},
    {"Rs. 500", "refused", "refused", "refused"},
    {"12abc", "refused", "refused", "refused"},
    {"1e5", "refused", "refused", "refused"},
    {"1 000", "refused", "refused", "refused"},
    {".", "refused", "refused", "refused"},
    {"\u0967,\u0966\u0966,\u0966\u0966\u0966", "refused", "refused", "refused"}, // Devanagari
};

// Figures typed key by key with a comma, a second point or a sign, each of which the key filters
// let through to the box (a dropped comma made 125050 of "1250,50", and a budget cell of twelve
// characters kept "1,23,45,678." of "1,23,45,678.90"): what each kind of box reads from them.
// Window tests type them through their boxes and their saves.
inline constexpr TypedFigureCase kTypedCommaCases[] = {
    {"1250,50", "refused", "refused", "refused"},
    {"12,5", "refused", "refused", "refused"},
    {"1.250,50", "refused", "refused", "refused"},
    {"2.50.000,00", "refused", "refused", "refused"},
    {"1,00,000.50", "100000.50", "refused", "100000.50"},
    {"1,23,45,678.90", "12345678.90", "refused", "12345678.90"},
    {"-5", "refused", "refused", "-5.00"},
};
