#pragma once
// The pick list of the document-number sets of one document type (the
// first parameter: "EE" for employee codes, "LO" for loans): the set's key
// stored, its description shown, its format beside it. A screen offers it
// beside the number of a new record; choosing a set previews its next
// number, which the save takes.

#include "Lookup.Form.h"
#include "Lookup.Prop.h"

class TLP_SY_DocNo : public TLookupProp_SQL {
public:
    QString KeyField() const override { return QStringLiteral("DocKey"); }
    QString ListField() const override { return QStringLiteral("Description"); }
    QString View() const override { return QStringLiteral("System.DocNo.LF"); }
    ISQLSelectClausePtr NewSQLClause() override;
    // The lookup of a document type's sets.
    static ILookupPropPtr New(const QString& docType);
};

class TLF_SY_DocNo : public TLookupForm {
public:
    explicit TLF_SY_DocNo(QWidget* owner);
};
