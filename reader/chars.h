// Character kinds of the specification language (ASCII plus the code-page-437
// letters), shared by the token scanner and the bracket-expression reader.
// Internal to reader/; no other subsystem includes it.
#pragma once

inline bool islowerletter(int c) {
    return (c >= 'a' && c <= 'z') || (c >= 129 && c <= 141) || c == 145 || (c >= 147 && c <= 152) ||
           (c >= 160 && c <= 164) || c == 166 || c == 167;
}

inline bool isupperletter(int c) {
    return (c >= 'A' && c <= 'Z') || c == 128 || (c >= 142 && c <= 144) || c == 146 || c == 153 ||
           c == 154 || c == 165;
}

inline bool isletter(int c) { return islowerletter(c) || isupperletter(c); }
inline bool isdigitchar(int c) { return c >= '0' && c <= '9'; }
inline bool isblankchar(int c) { return c == ' ' || c == '\t'; }
// Letters, digits and '_': the characters of names and numbers.
inline bool iswordchar(int c) { return isletter(c) || isdigitchar(c) || c == '_'; }
