-- Schema of the template database basedati.db: the main file and every battery file start
-- as a byte copy of it.

-- Texts are kept as UTF-16: scrambled answers may hold any 16-bit code unit (lone
-- surrogates, NUL), which a UTF-8 file would not give back whole. Must precede every table.
PRAGMA encoding = 'UTF-16le';

-- One row per question, with the user's progress on it.
CREATE TABLE RISPOSTE (
    _id INTEGER PRIMARY KEY NOT NULL,
    idmateria TEXT NOT NULL,
    testo TEXT NOT NULL,
    immagine TEXT NOT NULL DEFAULT '',
    commento TEXT,
    -- Mastery level: NULL never answered, -2, -1, -11, -111, 0; 50 during an exam draw.
    indice INTEGER,
    risposta1 TEXT NOT NULL, -- scrambled
    risposta2 TEXT NOT NULL,
    risposta3 TEXT NOT NULL, -- scrambled
    risposta4 TEXT,
    risposta5 TEXT,
    corretta INTEGER NOT NULL,
    preferito INTEGER,
    idconcorso TEXT NOT NULL,
    selezionato INTEGER
);
-- The counters filter by level, subject and favourite. SQLite uses one index per table, so a
-- count by level or favourite within some subjects needs the pairs: without them it reads
-- thousands of rows (20 ms for 100,000 questions). A lookup by subject alone uses the pairs'
-- first column: an index on the subject alone would only cost every insert.
CREATE INDEX RISPOSTE_indice ON RISPOSTE (indice);
CREATE INDEX RISPOSTE_preferito ON RISPOSTE (preferito);
CREATE INDEX RISPOSTE_idmateria_indice ON RISPOSTE (idmateria, indice);
CREATE INDEX RISPOSTE_idmateria_preferito ON RISPOSTE (idmateria, preferito);

-- One row per completed exam simulation; "data" ("yyyy/MM/dd HH:mm:ss") identifies it.
CREATE TABLE STATISTICHE (
    inviato INTEGER,
    data TEXT,
    domande INTEGER,
    esatte INTEGER,
    esame INTEGER,
    tempo TEXT,
    puntiXGruppi TEXT,
    svolti INTEGER,
    punti REAL
);

-- Structure version of the file.
CREATE TABLE IMPOSTAZIONI (versione INTEGER);
INSERT INTO IMPOSTAZIONI (versione) VALUES (1);

-- Catalogue: one row per competition and year.
CREATE TABLE CONCORSI (
    id TEXT PRIMARY KEY NOT NULL,
    id_ente TEXT,
    ente TEXT,
    name TEXT,
    anno TEXT,
    complete_name TEXT
);
CREATE INDEX CONCORSI_id_ente ON CONCORSI (id_ente);

-- Catalogue: one row per subject of a competition; sel = 1 when offered for personal batteries.
CREATE TABLE MATERIE_CONCORSI (
    id TEXT PRIMARY KEY NOT NULL,
    name TEXT,
    id_materia TEXT,
    id_concorso TEXT,
    ente TEXT,
    concorso TEXT,
    anno TEXT,
    sel INTEGER
);
CREATE INDEX MATERIE_CONCORSI_id_materia ON MATERIE_CONCORSI (id_materia);
CREATE INDEX MATERIE_CONCORSI_id_concorso ON MATERIE_CONCORSI (id_concorso);

-- The batteries on the device.
CREATE TABLE SCARICATI (
    id_concorso TEXT PRIMARY KEY NOT NULL,
    descrizione TEXT
);

-- The subjects of each personal battery.
CREATE TABLE SCARICATI_MATERIE (
    id_concorso TEXT NOT NULL,
    id_materia TEXT NOT NULL,
    id_concorsoReale TEXT,
    name TEXT,
    PRIMARY KEY (id_concorso, id_materia)
);
