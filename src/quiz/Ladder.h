#pragma once

// The mastery ladder stored in RISPOSTE.indice: NULL (read as 0) never answered, -2 wrong,
// -1 right once, -11 right twice in a row, -111 right three times in a row.
namespace quiz::ladder {

inline constexpr int wrong = -2;
inline constexpr int rightOnce = -1;
inline constexpr int rightTwice = -11;
inline constexpr int rightThrice = -111;
// The mark of a never-answered question during an exam draw.
inline constexpr int drawMark = 50;

struct Climb {
    int level = 0;
    bool confirmed = false; // reached -11 (contaRisposteCon)
    bool reconfirmed = false; // reached -111 (contaRisposteCon2)
};

// The level after a right answer. A question already at -111 stays there: it keeps its class
// (0 would count it as not done while no mode ever offered it again).
constexpr Climb afterRight(int indice)
{
    switch (indice) {
    case 0:
    case wrong:
        return { rightOnce, false, false };
    case rightOnce:
        return { rightTwice, true, false };
    case rightTwice:
        return { rightThrice, false, true };
    case rightThrice:
        return { rightThrice, false, false };
    default:
        return { 0, false, false };
    }
}

} // namespace quiz::ladder
