/*
 * Keeps one state object reachable from anywhere through a function-local static pointer. A
 * constructor claims the pointer only when it is free, and a destructor clears it only if it holds
 * that same object. create() builds first and then asks whether the claim succeeded, while
 * InitMateria() fills the subject lists of whichever object it is called on.
 */
#include "core/GlobalGen.h"

#include "core/Basedati.h"
#include "core/Config.h"
#include "core/Logging.h"
#include "core/Names.h"

namespace core {

namespace {
GlobalGen *&live()
{
    static GlobalGen *instance = nullptr;
    return instance;
}
} // namespace

GlobalGen::GlobalGen(QObject *parent)
    : QObject(parent)
{
    const Config &config = Config::current();
    VersioneDb = config.VersioneDb;
    Volume = config.Volume;
    LinkAndroid = config.LinkAndroid;
    if (!live())
        live() = this;
}

GlobalGen::~GlobalGen()
{
    if (live() == this)
        live() = nullptr;
}

GlobalGen *GlobalGen::instance()
{
    return live();
}

GlobalGen *GlobalGen::create(QObject *parent)
{
    auto *created = new GlobalGen(parent);
    if (!created->isInstance()) {
        qCInfo(lcState).noquote() << "A second GlobalGen was discarded; the live one stays";
        // The duplicate never claimed live(), so its destructor leaves the pointer to the older
        // object alone.
        delete created;
    }
    return instance();
}

void GlobalGen::InitMateria()
{
    Basedati db(NomeDB(QString()));
    if (!db.con)
        return;
    const auto rows = db.con->query<MATERIE_CONCORSI>(QStringLiteral(
        "SELECT id_materia, name, id_concorso, concorso FROM materie_concorsi WHERE sel=1 "
        "ORDER BY name "));
    for (const MATERIE_CONCORSI &row : rows)
        MMaterie.append(std::make_shared<MaterieQuiz>(row.id_materia, row.name, false));
    db.con->close();
    DMaterie = MMaterie;
}

} // namespace core
