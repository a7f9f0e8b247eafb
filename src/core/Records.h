#pragma once

#include <QString>

#include <array>
#include <variant>

namespace core {

// A record field bound to a result column of the same name (matched without regard to case).
template<class R> struct Column {
    const char *name;
    std::variant<int R::*, float R::*, QString R::*> field;
};

// Row records, named as their tables. A column a record lacks is ignored; a field with no
// column keeps its default (0, or a null string); NULL read into an int gives 0.

struct RISPOSTE {
    int _id = 0;
    QString idmateria;
    QString testo;
    QString immagine;
    QString commento;
    int indice = 0;
    QString risposta1;
    QString risposta2;
    QString risposta3;
    QString risposta4;
    QString risposta5;
    int corretta = 0;
    int preferito = 0;
    QString idconcorso;
    int selezionato = 0;

    static const auto &columns()
    {
        using R = RISPOSTE;
        static const std::array<Column<R>, 15> c { {
            { "_id", &R::_id },
            { "idmateria", &R::idmateria },
            { "testo", &R::testo },
            { "immagine", &R::immagine },
            { "commento", &R::commento },
            { "indice", &R::indice },
            { "risposta1", &R::risposta1 },
            { "risposta2", &R::risposta2 },
            { "risposta3", &R::risposta3 },
            { "risposta4", &R::risposta4 },
            { "risposta5", &R::risposta5 },
            { "corretta", &R::corretta },
            { "preferito", &R::preferito },
            { "idconcorso", &R::idconcorso },
            { "selezionato", &R::selezionato },
        } };
        return c;
    }
};

struct STATISTICHE {
    QString data;
    int domande = 0;
    int esatte = 0;
    int esame = 0;
    QString tempo;
    int svolti = 0;
    float punti = 0.0f;
    QString puntiXGruppi;

    static const auto &columns()
    {
        using R = STATISTICHE;
        static const std::array<Column<R>, 8> c { {
            { "data", &R::data },
            { "domande", &R::domande },
            { "esatte", &R::esatte },
            { "esame", &R::esame },
            { "tempo", &R::tempo },
            { "svolti", &R::svolti },
            { "punti", &R::punti },
            { "puntiXGruppi", &R::puntiXGruppi },
        } };
        return c;
    }
};

struct IMPOSTAZIONI {
    int versione = 0;

    static const auto &columns()
    {
        static const std::array<Column<IMPOSTAZIONI>, 1> c { {
            { "versione", &IMPOSTAZIONI::versione },
        } };
        return c;
    }
};

struct CONCORSI {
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
            { "id", &R::id },
            { "id_ente", &R::id_ente },
            { "anno", &R::anno },
            { "name", &R::name },
            { "complete_name", &R::complete_name },
            { "ente", &R::ente },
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
            { "id", &R::id },
            { "name", &R::name },
            { "id_materia", &R::id_materia },
            { "id_concorso", &R::id_concorso },
            { "ente", &R::ente },
            { "concorso", &R::concorso },
            { "anno", &R::anno },
        } };
        return c;
    }
};

struct SCARICATI {
    QString id_concorso;
    QString descrizione;

    static const auto &columns()
    {
        using R = SCARICATI;
        static const std::array<Column<R>, 2> c { {
            { "id_concorso", &R::id_concorso },
            { "descrizione", &R::descrizione },
        } };
        return c;
    }
};

struct SCARICATI_MATERIE {
    QString id_concorso;
    QString id_materia;
    QString id_concorsoReale;
    QString name;

    static const auto &columns()
    {
        using R = SCARICATI_MATERIE;
        static const std::array<Column<R>, 4> c { {
            { "id_concorso", &R::id_concorso },
            { "id_materia", &R::id_materia },
            { "id_concorsoReale", &R::id_concorsoReale },
            { "name", &R::name },
        } };
        return c;
    }
};

// The single column of every counting query ("SELECT COUNT(_ID) AS Count FROM RISPOSTE ...").
struct IntWrapper {
    int Count = 0;

    static const auto &columns()
    {
        static const std::array<Column<IntWrapper>, 1> c { { { "Count", &IntWrapper::Count } } };
        return c;
    }
};

// The single column of "SELECT avg(punti) as Avg FROM STATISTICHE".
struct IntWrapperAvg {
    float Avg = 0.0f;

    static const auto &columns()
    {
        static const std::array<Column<IntWrapperAvg>, 1> c { {
            { "Avg", &IntWrapperAvg::Avg },
        } };
        return c;
    }
};

} // namespace core
