/*
 * Describes each preference as a constant key (store, type, default, range) and reads and writes
 * values through it. A getter works out the default, asks the plain or the protected store, and
 * lets checked() replace a number outside the range; strings skip that check. Defaults and some
 * bounds are functions, so they follow the live GlobalGen at the time of the read, or the fixed
 * values and Config when there is none. Setters pass values straight to the store, so ranges take
 * effect on reading.
 */
#include "core/Preferences.h"

#include "core/Config.h"
#include "core/GlobalGen.h"
#include "core/Logging.h"
#include "engine/storage/DataFolder.h"

#include <cmath>

namespace core {

namespace {
using Store = PrefKey::Store;
using Type = PrefKey::Type;

// Makes a function out of a fixed value, so that constant defaults take the same form in a key as
// those computed at read time.
template<auto value> QVariant constant()
{
    return value;
}
QVariant empty()
{
    return QString();
}
// The same number as the initial PuntiQuiz in GlobalGen; change the two together.
QVariant puntiQuiz()
{
    return 0.1f;
}
// "DomandeQuiz" never stored: the default exam size of the state object.
QVariant domandeQuiz()
{
    const GlobalGen *g = GlobalGen::instance();
    return g ? g->NrDomandeQuiz_Def : GlobalGen::defaultNrDomandeQuiz_Def;
}
// The best result starts at the size of the quiz being closed.
QVariant nrDomandeQuiz()
{
    // With a live state whose quiz has 40 questions the default is 40; with no live state it is
    // 100.
    const GlobalGen *g = GlobalGen::instance();
    return g ? g->NrDomandeQuiz : GlobalGen::defaultNrDomandeQuiz;
}

// The highest template version is the one packaged now: a higher one never came with it.
double versioneDb()
{
    // The state object copied this number from Config when it was constructed; asking Config
    // directly lets the bound work before that object exists.
    const GlobalGen *g = GlobalGen::instance();
    return g ? g->VersioneDb : Config::current().VersioneDb;
}

// Must stay above the keys that use them: constants in one source file are initialised from top to
// bottom.
const PrefRange flag { 0, 1 };
const PrefRange count { 0 };
} // namespace

// Decides whether a stored number may be used. NaN and the infinities are refused whatever the
// bounds are.
bool PrefRange::contains(double value) const
{
    if (!std::isfinite(value))
        return false;
    // Zero is tested apart because it can lie between the bounds and still be barred: for
    // PuntiQuiz -0.5 and 10 pass, 0 and 10.5 do not.
    if (value == 0 && !zeroAllowed)
        return false;
    // A highest function, where set, replaces maximum and is called on every check, so the bound
    // can change during the run.
    return value >= minimum && value <= (highest ? highest() : maximum);
}

// The range as words for the warning in checked(): DomandeQuiz gives "1..300", and PuntiQuiz ends
// in "..10 but 0".
QString PrefRange::text() const
{
    const auto bound = [](double v) {
        // A bound as large as the largest float stands for no limit and is shown as an ellipsis,
        // not as a long number.
        return std::abs(v) >= std::numeric_limits<float>::max() ? QStringLiteral("…")
                                                                : QString::number(v);
    };
    return bound(minimum) + QStringLiteral("..") + bound(highest ? highest() : maximum)
        + (zeroAllowed ? QString() : QStringLiteral(" but 0"));
}

namespace Pref {
const PrefKey SuonoON { "SuonoON", Store::Plain, Type::Bool, false, constant<1>, flag };
// The settings accept any number but 0, up to 10.
const PrefKey PuntiQuiz { "PuntiQuiz", Store::Plain,
                          Type::Float, false,
                          puntiQuiz,   { -std::numeric_limits<float>::max(), 10, false } };
// The settings accept 10 to 300; a smaller battery lowers the exam to its own size.
const PrefKey DomandeQuiz {
    "DomandeQuiz", Store::Plain, Type::Int, false, domandeQuiz, { 1, 300 }
};
// A stored 0 or 601 is out of range and reads as 60.
const PrefKey TempoQuiz { "TempoQuiz", Store::Plain, Type::Int, false, constant<60>, { 1, 600 } };
const PrefKey Last_Id_Concorso { "Last_Id_Concorso", Store::Plain, Type::String, false, empty };
const PrefKey Last_Des_Concorso { "Last_Des_Concorso", Store::Plain, Type::String, false, empty };
// The 0 given as maximum is not used, since versioneDb replaces it: with version 12 packaged, a
// stored 12 is kept and 13 reads as 0.
const PrefKey LastDbVer { "LastDbVer", Store::Plain, Type::Int,
                          false,       constant<0>,  { 0, 0, true, versioneDb } };
const PrefKey EscGiaFatEsa { "EscGiaFatEsa", Store::Plain, Type::Bool, false, constant<0>, flag };
// Written, never read: 0 stands for its missing default.
const PrefKey EscGiaFat { "EscGiaFat", Store::Plain, Type::Bool, false, constant<0>, flag };
const PrefKey MostraStatInElenco { "MostraStatInElenco", Store::Plain, Type::Bool, false,
                                   constant<0>,          flag };
// The default 2 is Leather_Asphalt. The upper bound names the last theme, so a theme added after
// Metal_White must take its place here, or its number would read as 2.
const PrefKey CurTe { "CurTe", Store::Plain, Type::Int,
                      false,   constant<2>,  { 0, double(Temi::Metal_White) } };
const PrefKey MessaggioBlocco { "MessaggioBlocco", Store::Plain, Type::String, false, empty };
const PrefKey RecLight { "RecLight", Store::Plain, Type::Bool, false, constant<1>, flag };
const PrefKey ContRichiestaFb { "ContRichiestaFb", Store::Plain, Type::Int, false,
                                constant<0>,       count };
const PrefKey SimulazioniEseguite { "SimulazioniEseguite", Store::Plain, Type::Int, true,
                                    constant<0>,           count };
const PrefKey SchedeEsame { "SchedeEsame", Store::Plain, Type::Int, true, constant<0>, count };
const PrefKey SchedePro { "SchedePro", Store::Plain, Type::Int, true, constant<0>, count };
const PrefKey RstStatEff { "RstStatEff", Store::Plain, Type::Int, true, constant<0>, flag };
// The default is worked out at each read, so while no result is stored it follows the size of the
// current quiz.
const PrefKey MigliorPunteggio { "MigliorPunteggio", Store::Protected,
                                 Type::Int,          false,
                                 nrDomandeQuiz,      count };
const PrefKey MigliorPunteggioVolte {
    "MigliorPunteggioVolte", Store::Protected, Type::Int, false, constant<0>, count
};
const PrefKey Language { "Language", Store::Plain, Type::String, false, empty };
const PrefKey TokenPushMessage { "TokenPushMessage", Store::Plain, Type::String, false, empty };
const PrefKey LastPushMessage { "LastPushMessage", Store::Plain, Type::Int, false,
                                constant<0>,       count };

// Lists the keys by address, which stays valid because they are namespace-scope constants. The
// list is kept by hand: a new key has to be added here as well.
const QList<const PrefKey *> &all()
{
    static const QList<const PrefKey *> keys {
        &SuonoON,
        &PuntiQuiz,
        &DomandeQuiz,
        &TempoQuiz,
        &Last_Id_Concorso,
        &Last_Des_Concorso,
        &LastDbVer,
        &EscGiaFatEsa,
        &EscGiaFat,
        &MostraStatInElenco,
        &CurTe,
        &MessaggioBlocco,
        &RecLight,
        &ContRichiestaFb,
        &SimulazioniEseguite,
        &SchedeEsame,
        &SchedePro,
        &RstStatEff,
        &MigliorPunteggio,
        &MigliorPunteggioVolte,
        &Language,
        &TokenPushMessage,
        &LastPushMessage,
    };
    return keys;
}
} // namespace Pref

// Builds a new store object on each call, with the path looked up again, so this class keeps no
// store between calls.
engine::PlainStore Preferenze::plain()
{
    return engine::PlainStore(engine::DataFolder::filePath(plainPreferencesFile));
}

engine::ProtectedStore Preferenze::protetto()
{
    return engine::ProtectedStore(engine::DataFolder::filePath(protectedPreferencesFile),
                                  Config::current().ProtectedStoreKey.toUtf8());
}

namespace {
// A stored value outside the key's range reads as the default.
template<class T> T checked(const PrefKey &key, const QString &id, T value, T fallback)
{
    // An int and a float both fit in a double without loss, so one range type serves both.
    if (key.range.contains(double(value)))
        return value;
    // Only the result is replaced, not the stored value: a DomandeQuiz of 500 reads as 80, and the
    // warning comes back on every read until something valid is written.
    qCWarning(lcState).noquote() << QStringLiteral(
                                        "Preference \"%1\" holds %2, outside %3; it reads as %4")
                                        .arg(key.name(id))
                                        .arg(value)
                                        .arg(key.range.text())
                                        .arg(fallback);
    return fallback;
}

// Integers and booleans share the integer entries of both stores.
int readInteger(const PrefKey &key, const QString &id)
{
    // Used twice: as the store's fallback and as the value checked() returns for a number out of
    // range.
    const int fallback = key.defaultValue().toInt();
    const int value = key.store == Store::Plain
        ? Preferenze::plain().getInt(key.name(id), fallback)
        : Preferenze::protetto().getInt(key.name(id), fallback);
    return checked(key, id, value, fallback);
}
bool writeInteger(const PrefKey &key, int value, const QString &id)
{
    return key.store == Store::Plain ? Preferenze::plain().setInt(key.name(id), value)
                                     : Preferenze::protetto().setInt(key.name(id), value);
}
} // namespace

int Preferenze::getInt(const PrefKey &key, const QString &batteryId)
{
    // Q_ASSERT is compiled out of release builds, so passing a key of the right type is a duty of
    // the caller, here and in the functions below.
    Q_ASSERT(key.type == Type::Int);
    return readInteger(key, batteryId);
}

bool Preferenze::getBool(const PrefKey &key, const QString &batteryId)
{
    Q_ASSERT(key.type == Type::Bool);
    // The range of the boolean keys admits just 0 and 1, so a stored 7 becomes the default before
    // this comparison: true for SuonoON, false for EscGiaFat.
    return readInteger(key, batteryId) == 1;
}

float Preferenze::getFloat(const PrefKey &key, const QString &batteryId)
{
    Q_ASSERT(key.type == Type::Float);
    const float fallback = key.defaultValue().toFloat();
    const float value = key.store == Store::Plain
        ? plain().getFloat(key.name(batteryId), fallback)
        : protetto().getFloat(key.name(batteryId), fallback);
    // A stored NaN also ends up as the default here, since contains() refuses it.
    return checked(key, batteryId, value, fallback);
}

QString Preferenze::getString(const PrefKey &key, const QString &batteryId)
{
    Q_ASSERT(key.type == Type::String);
    const QString fallback = key.defaultValue().toString();
    return key.store == Store::Plain ? plain().getString(key.name(batteryId), fallback)
                                     : protetto().getString(key.name(batteryId), fallback);
}

bool Preferenze::setInt(const PrefKey &key, int value, const QString &batteryId)
{
    Q_ASSERT(key.type == Type::Int);
    return writeInteger(key, value, batteryId);
}

bool Preferenze::setBool(const PrefKey &key, bool value, const QString &batteryId)
{
    Q_ASSERT(key.type == Type::Bool);
    // Written as exactly 1 or 0, the form getBool() compares with.
    return writeInteger(key, value ? 1 : 0, batteryId);
}

bool Preferenze::setFloat(const PrefKey &key, float value, const QString &batteryId)
{
    Q_ASSERT(key.type == Type::Float);
    return key.store == Store::Plain ? plain().setFloat(key.name(batteryId), value)
                                     : protetto().setFloat(key.name(batteryId), value);
}

bool Preferenze::setString(const PrefKey &key, const QString &value, const QString &batteryId)
{
    Q_ASSERT(key.type == Type::String);
    return key.store == Store::Plain ? plain().setString(key.name(batteryId), value)
                                     : protetto().setString(key.name(batteryId), value);
}

} // namespace core
