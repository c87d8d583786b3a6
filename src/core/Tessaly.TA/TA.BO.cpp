#include "TA.BO.h"

#include "BO.Binding.h"

ITALocationPtr TTALocation::New(TDateTime calDate, const QString& coordinate, const QString& employee, const QString& description, int radius)
{
    auto l = std::make_shared<TTALocation>();
    l->SetCalDate(calDate);
    l->SetCoordinate(coordinate);
    l->SetEmployee(employee);
    l->SetDescription(description);
    l->SetRadius(radius);
    return l;
}

namespace {

template <class I>
QString TADefaultCode(IBO& bo, const QString& bindingKey)
{
    const IBOPtr found = TDataSnapOPFDefaultKeyFactory::New(bo, bindingKey);
    if (!found || !found->IsFilled())
        return QString();
    if (const auto typed = Supports<I>(found))
        return typed->GetCode();
    return found->GetFieldValue(QStringLiteral("Code")).AsString();
}

} // namespace

QString TBO_TA_Default::NewOT(IBO& bo) { return TADefaultCode<IBO_TA_OT>(bo, QStringLiteral("TA.WorkOT.OPF")); }

QString TBO_TA_Default::NewSession(IBO& bo) { return TADefaultCode<IBO_TA_Session>(bo, QStringLiteral("TA.WorkSession.OPF")); }
