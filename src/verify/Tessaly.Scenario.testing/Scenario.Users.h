#pragma once
// The company's users as the administrator makes them through the Setup
// screens (Users, then Access Rights), on the open company: a user of his
// own code and first password, the rights granted to him alone, and the
// employees he is restricted to. He chooses a password of his own at his
// first sign-in (TScenarioCompany::SignIn's newPassword).

#include <QtCore/QStringList>

class TScenarioCompany;

class TScenarioUsers {
public:
    // The password the administrator gives a new user, and the one the
    // user chooses at his first sign-in.
    static QString FirstPassword();
    static QString OwnPassword();
    // A new user "Kerani <code>" holding the rights (their IDs: the
    // commands' GUIDs) and restricted to the employees given (none: every
    // one). What the screens told meanwhile fails the test.
    static void Add(const TScenarioCompany& company, const QString& code, const QStringList& rights, const QStringList& employees = {});
};
