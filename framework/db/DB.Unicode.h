#pragma once
// Bringing a database of an older character set to UTF8, in place: the
// tables a schema script creates (every text column declared UTF8) are made
// again from the script and their rows copied back, text converted from the
// character set each column had. Text of a column without a character set
// (NONE) is read as Windows Latin 1, the code page such databases were
// written in. Afterwards the database's own default is UTF8, so columns added
// later without a character set are UTF8 as well.
//
// Each table goes through a staging table of its own ("UTF8$<table>") in
// phases that each commit: a conversion cut off part-way goes on from where
// it stopped when run again. A table already all UTF8 is left as it is. A
// table of the script the database lacks, or whose columns are not the
// script's, refuses the conversion before any table changes.

#include "DB.Intf.h"

class TDBUnicodeUpgrade {
public:
    static constexpr const char* FallbackCharSet = "WIN1252";

    // schemaScript: CREATE TABLE and CREATE INDEX statements in the engine's
    // script dialect (TDBScript), nothing else.
    static void Run(const IDBConnectionPtr& connection, const QString& schemaScript);
};
