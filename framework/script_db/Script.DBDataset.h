#pragma once
// The database layer's datasets as scripts see them (IScriptDataset).
//
// An in-memory dataset (IMemDataSet) is handed to a script live: the rows a
// script appends, inserts, edits or deletes are those of the dataset itself,
// so a hook hands back the dataset as the script left it. A dataset read
// from the database is handed over as an in-memory copy of its rows: scripts
// reach no database, and what a script changes stays in the copy.
//
// The script starts on the row the dataset stands on (the first row of a
// copy). Cursor and edit rules are those of TScriptMemDataset: Next on the
// last row sets Eof and stays there; values are set between Edit, Append or
// Insert and Post.
//
// Field kinds: SMALLINT and INTEGER as Integer, BIGINT as Int64, DECIMAL of
// four decimals as Currency, other DECIMALs as exact decimals at their scale
// (a value a script stores is rounded half to even to that scale), DATE as
// Date, TIME and TIMESTAMP as DateTime, text as String, BLOB as Blob. Nested
// detail fields are not fields of the script's view: a detail is handed to a
// script as a dataset of its own (ScriptDetailDatasetOf).

#include "DB.MemDataSet.h"
#include "Script.Dataset.h"

// A script's view of a dataset: live for an IMemDataSet, a copy of the rows
// for any other IDS.
IScriptDatasetPtr ScriptDatasetOf(const IDSPtr& dataset);

// The nested detail detailField of a master made by ScriptDatasetOf (or by
// this function): it shows the detail rows of the master's current row and
// goes back to its first row whenever the master moves to another row. Rows
// a script appends belong to the master's current row.
IScriptDatasetPtr ScriptDetailDatasetOf(const IScriptDatasetPtr& master, const QString& detailField);
