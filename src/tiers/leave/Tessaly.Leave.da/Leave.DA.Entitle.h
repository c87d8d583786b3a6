#pragma once
// The entitlement grid of a year ("LV.LeaveEntitle.DI"): one row per active
// employee not resigned by 1 January, with Code and Name, and per entitled
// active leave type its TransNo ("AL_T"), RowVer ("AL_R"), days ("AL_") and,
// for a type that brings days forward, the days brought forward ("AL_BF"),
// each 0 where the employee has no row of the type. The request names the
// year ("Year"); the dataset hands back two index texts, one "index=value"
// line per type: "Fields_Idx" (the position of each type's days field, the
// type's code) and "BF_Idx" (the same position, the name of the type's
// brought-forward field, for the types that have one).

#include <map>

#include "DataAccess.Items.h"

class TDI_LeaveEntitle_DataSet : public TDataItem_DataSet {
public:
    void DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
    void DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;

    // The two index texts of the last DefineFieldDefs.
    QString FieldsIndexText() const;
    QString BFIndexText() const;

private:
    std::map<int, QString> FFieldsIdx; // days field position -> leave type
    std::map<int, QString> FBFIdx;     // days field position -> brought-forward field
};

class TDI_LeaveEntitle : public TInterfacedObject, public virtual IDataItemFactory {
public:
    IDataItemPtr New() override;
};
