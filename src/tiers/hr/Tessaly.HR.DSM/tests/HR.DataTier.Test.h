#pragma once
// What the HR tier tests share: a company made like the program makes one,
// a session on it, bindings by key and rows read back as text.

#include <gtest/gtest.h>

#include "BO.Binding.h"
#include "DataSnap.OPF.h"
#include "Payroll.Seed.h"

class HRTierTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Db = Seed.Db;
        Broker = TDataSnapBroker::New(Db, TDataSnapSession::Open(Db, "ADMIN"));
    }
    IBOBindingPtr Binding(const QString& key, TPersistenceClass cls = TPersistenceClass::Multi, IDataSnapBrokerPtr broker = nullptr)
    {
        auto b = TBOBinding::New(cls, broker ? broker : Broker, key);
        if (!b)
            throw EUserError("no binding " + key);
        return b;
    }
    QString Rows(const QString& sql, const TDBParams& params = {})
    {
        QStringList out;
        for (auto r = Db->Open(sql, params); !r->Eof(); r->Next()) {
            QStringList row;
            for (int i = 0; i < r->FieldCount(); ++i)
                row << r->Field(i)->AsString().trimmed();
            out << row.join(u',');
        }
        return out.join(u';');
    }
    void Employee(const QString& code)
    {
        TPayrollSeed::TEmployee e;
        e.Code = code;
        Seed.Employee(e);
    }
    TPayrollSeed Seed;
    IDBConnectionPtr Db;
    IDataSnapBrokerPtr Broker;
};
