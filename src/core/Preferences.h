#pragma once

#include "engine/storage/PlainStore.h"
#include "engine/storage/ProtectedStore.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <limits>

namespace core {

// The files of the two stores, in the data folder.
inline const QString plainPreferencesFile = QStringLiteral("preferences.json");
inline const QString protectedPreferencesFile = QStringLiteral("protected-preferences.json");

// The values a numeric key may hold, bounds included. A float outside the finite numbers is
// never valid.
struct PrefRange {
    double minimum = -std::numeric_limits<double>::max();
    double maximum = std::numeric_limits<double>::max();
    bool zeroAllowed = true;
    double (*highest)() = nullptr; // instead of maximum, when it is a field of the state

    bool contains(double value) const;
    QString text() const; // "1..300", for the log
};

// The catalogue of every preference the application stores: key text, store, type, the
// default a key reads as before it is written, and the range of its values: a stored value
// outside it (edited, damaged, written by another version) reads as the default, with a log
// line. A per-battery key is its text followed directly by the battery id. Booleans are stored
// as the integers 1 and 0, their only valid values.
struct PrefKey {
    enum class Store { Plain, Protected };
    enum class Type { Int, Bool, Float, String };

    const char *text;
    Store store;
    Type type;
    bool perBattery;
    QVariant (*defaultValue)(); // some defaults are fields of the application state
    PrefRange range = {};

    QString name(const QString &batteryId = {}) const
    {
        return QString::fromLatin1(text) + (perBattery ? batteryId : QString());
    }
};

namespace Pref {
extern const PrefKey SuonoON;
extern const PrefKey PuntiQuiz;
extern const PrefKey DomandeQuiz;
extern const PrefKey TempoQuiz;
extern const PrefKey Last_Id_Concorso;
extern const PrefKey Last_Des_Concorso;
extern const PrefKey LastDbVer;
extern const PrefKey EscGiaFatEsa;
extern const PrefKey EscGiaFat;
extern const PrefKey MostraStatInElenco;
extern const PrefKey CurTe;
extern const PrefKey MessaggioBlocco;
extern const PrefKey RecLight;
extern const PrefKey ContRichiestaFb;
extern const PrefKey SimulazioniEseguite; // + battery id
extern const PrefKey SchedeEsame; // + battery id
extern const PrefKey SchedePro; // + battery id
extern const PrefKey RstStatEff; // + battery id
extern const PrefKey MigliorPunteggio; // protected
extern const PrefKey MigliorPunteggioVolte; // protected
extern const PrefKey Language; // the interface language chosen in the settings
extern const PrefKey TokenPushMessage; // this installation's token on the push channel
extern const PrefKey LastPushMessage; // number of the last push message handed to the screen

// Every key above, in this order.
const QList<const PrefKey *> &all();
} // namespace Pref

// Reads and writes catalogue keys in their own store, in the data folder. A key read with
// another type than its own is a programming error (asserted) and reads as its default.
class Preferenze {
public:
    static int getInt(const PrefKey &key, const QString &batteryId = {});
    static bool getBool(const PrefKey &key, const QString &batteryId = {});
    static float getFloat(const PrefKey &key, const QString &batteryId = {});
    static QString getString(const PrefKey &key, const QString &batteryId = {});

    // Each returns false, with a log line, when the store's file could not be written.
    static bool setInt(const PrefKey &key, int value, const QString &batteryId = {});
    static bool setBool(const PrefKey &key, bool value, const QString &batteryId = {});
    static bool setFloat(const PrefKey &key, float value, const QString &batteryId = {});
    static bool setString(const PrefKey &key, const QString &value, const QString &batteryId = {});

    // The two stores, in the current data folder; the protected one sealed under the
    // configured ProtectedStoreKey.
    static engine::PlainStore plain();
    static engine::ProtectedStore protetto();
};

} // namespace core
