#pragma once

#include "core/Config.h"
#include "core/ServerForms.h"

#include <QString>

// The forms the question banks send to the maker's web server.
namespace banks {

// Address, fields and limits, as every form for the maker's web server.
using core::FormRequest;

// The download of a competition year (materia "") or of one subject of it: "password",
// "concorso" and "materia", in this order, to ParolaW, within a large download's limits.
FormRequest richiestaBatteria(const core::Config &config, const QString &idConcorso,
                              const QString &idMateria);

// The report of a battery the server does not have: the download form plus the message and
// an empty e-mail address, to the contact endpoint, within a page's limits.
FormRequest segnalazioneBatteriaMancante(const core::Config &config, const QString &idConcorso,
                                         const QString &idMateria);

} // namespace banks
