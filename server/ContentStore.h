#pragma once

#include <QString>
#include <string>
#include <unordered_map>

// What the server delivers from its content database, prepared once at start and read-only
// afterwards, so request threads share it without locks: the UTF-7 download body of every
// competition and of every subject of a competition, and the pictures by request path.
class ContentStore {
public:
    // Reads the database that the content tool writes; picturesPath is the path of the
    // application's picture base address. Throws on a database that cannot be read.
    ContentStore(const QString &databasePath, const QString &picturesPath);

    // The body for "concorso" and "materia" ("" for the whole competition); the body with
    // count 0 for a battery the server does not have.
    const std::string &downloadBody(const std::string &concorso, const std::string &materia) const;

    // The picture at a request path, or nullptr.
    const std::string *picture(const std::string &path) const;

    const std::string &emptyBody() const { return noBattery; }
    qsizetype questionCount() const { return questions; }
    qsizetype batteryCount() const { return qsizetype(bodies.size()); }

private:
    std::unordered_map<std::string, std::string> bodies; // key: concorso '\n' materia
    std::unordered_map<std::string, std::string> pictures;
    std::string noBattery;
    qsizetype questions = 0;
};
