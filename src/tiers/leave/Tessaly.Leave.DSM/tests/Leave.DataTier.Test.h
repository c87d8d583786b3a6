#pragma once
// What the leave tier tests share: a company made like the program makes
// one, a session on it, bindings by key and rows read back as text.

#include <gtest/gtest.h>

#include "BO.Binding.h"
#include "DataSnap.OPF.h"
#include "Payroll.Seed.h"

class LeaveTierTest : public ::testing::Test {
public:
    void SetUp() override
    {
        Db = Seed.Db;
        Broker = TDataSnapBroker::New(Db, TDataSnapSession::Open(Db, "ADMIN"));
    }
    IBOBindingPtr Binding(const QString& key, TPersistenceClass cls = TPersistenceClass::Multi)
    {
        auto b = TBOBinding::New(cls, Broker, key);
        if (!b)
            throw EUserError("no binding " + key);
        return b;
    }
    // The record of the code through a single-record binding.
    IBOPtr Open(const QString& key, const QString& code)
    {
        auto b = Binding(key, TPersistenceClass::Single);
        b->Params().Set("Code", TVariant(code));
        Held.push_back(b);
        return b->Load();
    }
    static TDBParams Params(std::initializer_list<std::pair<const char*, TVariant>> values)
    {
        TDBParams params;
        for (const auto& [name, value] : values)
            params.Set(QString::fromLatin1(name), value);
        return params;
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
    std::vector<IBOBindingPtr> Held;
};
