#pragma once

#include "Content.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace content {

// A question picture; path is relative to the content folder ("img/123.png",
// "img2059995/2060001.png").
struct Picture {
    QString path;
    QByteArray data;
};

// Everything the server delivers, read from one content folder.
struct Library {
    Catalogue catalogue;
    QList<Domanda> domande; // competition by competition, subject by subject, in file order
    QList<Picture> pictures;
};

// Reads and checks a whole content folder: the catalogue, every battery file (each must be a
// subject of its competition), question ids unique across all content (a personal battery
// mixes subjects of several competitions in one file), and every picture in the folder that
// the picture folder rule names. Throws ContentError naming the file and the question.
Library loadLibrary(const QString &contentDir);

// The battery file of a subject of a competition, relative to the content folder.
QString batteryFile(const QString &idConcorso, const QString &idMateria);

} // namespace content
