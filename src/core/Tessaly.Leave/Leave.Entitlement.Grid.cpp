/*
 * Reads the active entitled leave types and derives each one's column names from the single prefix
 * that DaysColumn makes.
 */
#include "Leave.Entitlement.Grid.h"

#include "DB.Connection.h"
#include "DataAccess.Intf.h"

QString TLVEntitleGrid::DaysColumn(const QString& leaveType)
{
    return TDataItem::DoValidate(leaveType, u'_') + u'_';
}

std::vector<TLVEntitleGridType> TLVEntitleGrid::Types(IDBConnection& connection)
{
    std::vector<TLVEntitleGridType> types;
    // The fields are read by position below, so Code must stay first and IsBF second.
    for (IDSPtr ds = connection.Open(QStringLiteral("SELECT Code, IsBF FROM LV_TYPE WHERE IsEntitle = 1 AND IsActive = 1 ORDER BY AutoKey"));
         !ds->Eof(); ds->Next()) {
        TLVEntitleGridType t;
        t.LeaveType = ds->Field(0)->AsString();
        t.Days = DaysColumn(t.LeaveType);
        t.TransNo = t.Days + u'T';
        t.RowVer = t.Days + u'R';
        // Any other value leaves BFDays empty.
        if (ds->Field(1)->AsInteger() == 1)
            t.BFDays = t.Days + QStringLiteral("BF");
        types.push_back(std::move(t));
    }
    return types;
}
