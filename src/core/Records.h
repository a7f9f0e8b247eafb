/*
 * Maps result columns of a query to plain C++ structs. Each record has a static columns() table
 * that pairs a column name with an assign function; whoever reads a row looks up each name in the
 * result and calls assign with a ColumnReader standing on that row. The column template builds
 * such a pair from a pointer to a field and picks the conversion from the field's type at compile
 * time. A new field therefore needs a member and an entry in its record's table, or it keeps its
 * default.
 */
#pragma once

#include <QString>
#include <array>
#include <type_traits>

namespace core {

// The value of one result column of the current row.
class ColumnReader {
public:
    virtual qint64 integer(int column) const = 0; // NULL gives 0
    virtual double real(int column) const = 0; // NULL gives 0
    virtual QString text(int column) const = 0; // NULL gives a null string

protected:
    // Protected and not virtual: a reader cannot be deleted through this interface, so whoever
    // creates the concrete reader also owns and destroys it.
    ~ColumnReader() = default;
};

// A record field bound to the result column of the same name (matched without regard to case).
template<class R> struct Column {
    const char *name;
    // A plain function pointer, so an entry holds no state and can be built at compile time.
    void (*assign)(R &record, const ColumnReader &row, int column);
};

namespace detail {
// Declared without a body, so that passing anything other than a pointer to a data member fails to
// compile.
template<class M> struct Member;
// Splits a member pointer into its parts: int RISPOSTE::* gives Record = RISPOSTE and Type = int.
template<class R, class T> struct Member<T R::*> {
    using Record = R;
    using Type = T;
};
} // namespace detail

// The field is a template argument rather than a function argument, so the lambda below captures
// nothing and can convert to the function pointer in Column.
template<auto field>
constexpr Column<typename detail::Member<decltype(field)>::Record> column(const char *name)
{
    using R = typename detail::Member<decltype(field)>::Record;
    using T = typename detail::Member<decltype(field)>::Type;
    return { name, [](R &record, const ColumnReader &row, int c) {
                // The branch is chosen at compile time. Whatever is not int or float is read as
                // text, so a double or qint64 field does not compile until it gets a branch of its
                // own. An int field narrows the 64-bit value it receives, so its column must hold
                // values in the int range.
                if constexpr (std::is_same_v<T, int>)
                    record.*field = int(row.integer(c));
                else if constexpr (std::is_same_v<T, float>)
                    record.*field = float(row.real(c));
                else
                    record.*field = row.text(c);
            } };
}

// Row records, named as their tables. A column a record lacks is ignored; a field with no
// column keeps its default (0, or a null string); NULL read into an int gives 0.

struct RISPOSTE {
    int _id = 0;
    QString idmateria;
    QString testo;
    QString immagine;
    QString commento;
    int indice = 0;
    // Assigned exactly as stored: risposta1 and risposta3 are still scrambled here and need
    // EncryptDecrypt before they can be shown.
    QString risposta1;
    QString risposta2;
    QString risposta3;
    QString risposta4;
    QString risposta5;
    int corretta = 0;
    // Together with indice and selezionato this is the progress that carryUserRows keeps when a
    // new template holds the same question.
    int preferito = 0;
    QString idconcorso;
    int selezionato = 0;

    static const auto &columns()
    {
        using R = RISPOSTE;
        // Built once, on the first call, and then returned by reference for the rest of the run.
        // The array size must equal the number of entries: one too many does not compile, but one
        // too few leaves a last entry whose name and assign are null.
        static const std::array<Column<R>, 15> c { {
            column<&R::_id>("_id"),
            column<&R::idmateria>("idmateria"),
            column<&R::testo>("testo"),
            column<&R::immagine>("immagine"),
            column<&R::commento>("commento"),
            column<&R::indice>("indice"),
            column<&R::risposta1>("risposta1"),
            column<&R::risposta2>("risposta2"),
            column<&R::risposta3>("risposta3"),
            column<&R::risposta4>("risposta4"),
            column<&R::risposta5>("risposta5"),
            column<&R::corretta>("corretta"),
            column<&R::preferito>("preferito"),
            column<&R::idconcorso>("idconcorso"),
            column<&R::selezionato>("selezionato"),
        } };
        return c;
    }
};

// The table also has a column inviato, which carryUserRows copies but this record does not read.
struct STATISTICHE {
    QString data;
    int domande = 0;
    int esatte = 0;
    int esame = 0;
    QString tempo;
    int svolti = 0;
    // The one float field here, so it is read with real() and keeps its fraction.
    float punti = 0.0f;
    QString puntiXGruppi;

    static const auto &columns()
    {
        using R = STATISTICHE;
        static const std::array<Column<R>, 8> c { {
            column<&R::data>("data"),
            column<&R::domande>("domande"),
            column<&R::esatte>("esatte"),
            column<&R::esame>("esame"),
            column<&R::tempo>("tempo"),
            column<&R::svolti>("svolti"),
            column<&R::punti>("punti"),
            column<&R::puntiXGruppi>("puntiXGruppi"),
        } };
        return c;
    }
};

struct IMPOSTAZIONI {
    // Also 0 when the column is NULL or not in the result, so a stored 0 cannot be told from a
    // lacking value.
    int versione = 0;

    static const auto &columns()
    {
        static const std::array<Column<IMPOSTAZIONI>, 1> c { {
            column<&IMPOSTAZIONI::versione>("versione"),
        } };
        return c;
    }
};

struct CONCORSI {
    // Ids are read as text here, so they compare as strings: "7" and "07" are different ids.
    QString id;
    QString id_ente;
    QString anno;
    QString name;
    QString complete_name;
    QString ente;

    static const auto &columns()
    {
        using R = CONCORSI;
        static const std::array<Column<R>, 6> c { {
            column<&R::id>("id"),
            column<&R::id_ente>("id_ente"),
            column<&R::anno>("anno"),
            column<&R::name>("name"),
            column<&R::complete_name>("complete_name"),
            column<&R::ente>("ente"),
        } };
        return c;
    }
};

struct MATERIE_CONCORSI {
    QString id;
    QString name;
    QString id_materia;
    QString id_concorso;
    QString ente;
    QString concorso;
    QString anno;

    static const auto &columns()
    {
        using R = MATERIE_CONCORSI;
        static const std::array<Column<R>, 7> c { {
            column<&R::id>("id"),
            column<&R::name>("name"),
            column<&R::id_materia>("id_materia"),
            column<&R::id_concorso>("id_concorso"),
            column<&R::ente>("ente"),
            column<&R::concorso>("concorso"),
            column<&R::anno>("anno"),
        } };
        return c;
    }
};

// Its rows survive a change of template through the carry list in TemplateUpgrade.cpp; a column
// added here must be added there as well, or its values are lost with the old file.
struct SCARICATI {
    QString id_concorso;
    QString descrizione;

    static const auto &columns()
    {
        using R = SCARICATI;
        static const std::array<Column<R>, 2> c { {
            column<&R::id_concorso>("id_concorso"),
            column<&R::descrizione>("descrizione"),
        } };
        return c;
    }
};

struct SCARICATI_MATERIE {
    QString id_concorso;
    QString id_materia;
    // The capital in the name is harmless to the lookup, which ignores case.
    QString id_concorsoReale;
    QString name;

    static const auto &columns()
    {
        using R = SCARICATI_MATERIE;
        static const std::array<Column<R>, 4> c { {
            column<&R::id_concorso>("id_concorso"),
            column<&R::id_materia>("id_materia"),
            column<&R::id_concorsoReale>("id_concorsoReale"),
            column<&R::name>("name"),
        } };
        return c;
    }
};

// The single column of every counting query ("SELECT COUNT(_ID) AS Count FROM RISPOSTE ...").
struct IntWrapper {
    // The query must name its result with AS Count; under another column name this stays 0.
    int Count = 0;

    static const auto &columns()
    {
        static const std::array<Column<IntWrapper>, 1> c { { column<&IntWrapper::Count>(
            "Count") } };
        return c;
    }
};

// The single column of "SELECT avg(punti) as Avg FROM STATISTICHE".
struct IntWrapperAvg {
    // avg over an empty table is NULL, which reads as 0, the same as a true average of 0.
    float Avg = 0.0f;

    static const auto &columns()
    {
        static const std::array<Column<IntWrapperAvg>, 1> c { {
            column<&IntWrapperAvg::Avg>("Avg"),
        } };
        return c;
    }
};

} // namespace core
