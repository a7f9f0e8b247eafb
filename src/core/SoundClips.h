/*
 * Gives each sound effect a constant with the path of its wav file, and gathers the constants in
 * one array for code that has to go through the whole set. Screens refer to the constants, so a
 * path is written in one place.
 */
#pragma once

#include "engine/services/Audio.h"

// The named sound effects of the screens, as packaged clips (made by resources/Sounds/
// make_sounds.py). GlobalGen's clip fields take these values.
namespace core::clips {

// inline lets many source files include this header and share one object. The compiler does not
// check the path, so a clip renamed in the package must be renamed here too.
inline const engine::SoundClip SuonoApreFinestra = QStringLiteral("Sounds/apre_finestra.wav");
inline const engine::SoundClip SuonoChiudeFinestra = QStringLiteral("Sounds/chiude_finestra.wav");
inline const engine::SoundClip SuonoApreScena = QStringLiteral("Sounds/apre_scena.wav");
inline const engine::SoundClip SuonoChiudeScena = QStringLiteral("Sounds/chiude_scena.wav");
inline const engine::SoundClip SuonoApreQuiz = QStringLiteral("Sounds/apre_quiz.wav");
inline const engine::SoundClip SuonoQuizSuperato = QStringLiteral("Sounds/quiz_superato.wav");
inline const engine::SoundClip SuonoErrore = QStringLiteral("Sounds/errore.wav");
inline const engine::SoundClip SuonoOK = QStringLiteral("Sounds/ok.wav");
inline const engine::SoundClip SuonoFatto = QStringLiteral("Sounds/fatto.wav");
inline const engine::SoundClip SuonoPreferito = QStringLiteral("Sounds/preferito.wav");
inline const engine::SoundClip SuonoScorreSu = QStringLiteral("Sounds/scorre_su.wav");
inline const engine::SoundClip SuonoTachimetro = QStringLiteral("Sounds/tachimetro.wav");
inline const engine::SoundClip SuonoTachimetro2 = QStringLiteral("Sounds/tachimetro2.wav");
inline const engine::SoundClip SuonoCoinTap = QStringLiteral("Sounds/coin_tap.wav");
// The widgets' own tap.
inline const engine::SoundClip Click = QStringLiteral("Sounds/click.wav");

// Copies the constants above, so it has to stand after them. The size follows from the list, but a
// new clip is missing from it until it is added by hand.
inline const engine::SoundClip all[]
    = { SuonoApreFinestra, SuonoChiudeFinestra, SuonoApreScena,   SuonoChiudeScena, SuonoApreQuiz,
        SuonoQuizSuperato, SuonoErrore,         SuonoOK,          SuonoFatto,       SuonoPreferito,
        SuonoScorreSu,     SuonoTachimetro,     SuonoTachimetro2, SuonoCoinTap,     Click };

} // namespace core::clips
