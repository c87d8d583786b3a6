#pragma once
// The pick list of the company's user scripts of one kind (an object ID of
// the customisation store: "PR_ROUNDING", "TA_OT_RULE", "LV_CALC_BF"):
// GUID as the key, the description shown. Scripts filed under their kind
// with a sub-type belong to something else and are never offered. A kind
// whose generated scripts belong to one record each offers only the scripts
// a user wrote or changed (IsOffered).

#include "Lookup.Prop.h"

class TLP_SY_Script : public TLookupProp_DS {
public:
    QString KeyField() const override { return QStringLiteral("GUID"); }
    QString ListField() const override { return QStringLiteral("Description"); }
    QString View() const override { return QStringLiteral("Script.LF"); }
    IMemDataSetPtr DS(const IDataSnapBrokerPtr& broker) override;

    // The object ID the scripts are filed under.
    virtual QString ScriptType() const = 0;

protected:
    // Whether a script of the kind is listed, given its text.
    virtual bool IsOffered(const QString& /*script*/) const { return true; }
};
