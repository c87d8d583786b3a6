#pragma once
// The EPF agency's own Borang A files: the fixed-width text "EPFORMA2.TXT"
// and the comma-separated "EPFORMA2.csv". Bank formats that carry the
// agency's layout under a name of their own derive from these and override
// only GetFileName. The member's identity is his identity card's number
// (the text file's: the new card's digits, else the old card's letters and
// digits; the CSV's: the new card's alone), blank without one: a foreign
// worker's passport is not carried, and he is warned of.

#include "EPFA.h"

namespace EPFA {

class TExport_KWSP : public TExport_A {
public:
    using TExport_A::TExport_A;
    TExportFile Execute() override;
    // The file's name; empty gives "EPFORMA2.TXT".
    virtual QString GetFileName() const { return QString(); }
};

class TExport_KWSP_CSV : public TExport_A {
public:
    using TExport_A::TExport_A;
    TExportFile Execute() override;
    // The file's name; empty gives "EPFORMA2.csv".
    virtual QString GetFileName() const { return QString(); }
};

} // namespace EPFA
