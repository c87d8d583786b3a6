#pragma once
// What the program's window tests share: a throwaway folder for the
// companies and the settings file, and a scripted sign-in.

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include "Dialog.Service.h"
#include "Offscreen.Kit.h"
#include "Shell.App.h"
#include "Shell.SignIn.h"

struct TShellLogin {
    QString Code, Name, Password, Confirmation;
};

// Answers the sign-in form with each login in turn, then cancels.
inline void ShellQueueSignIns(TScriptedDialogs& dialogs, std::vector<TShellLogin> logins, std::shared_ptr<int> asked = nullptr)
{
    auto queue = std::make_shared<std::vector<TShellLogin>>(std::move(logins));
    dialogs.OnForm(kSignInFormID, [queue, asked](const IInterfacePtr& element) {
        auto request = std::dynamic_pointer_cast<TSignInRequest>(element);
        if (asked)
            *asked += request && request->FirstUser ? 100 : 1;
        if (!request || queue->empty())
            return false;
        const TShellLogin login = queue->front();
        queue->erase(queue->begin());
        request->UserCode = login.Code;
        request->UserName = login.Name;
        request->Password = login.Password;
        request->Confirmation = login.Confirmation;
        return true;
    });
}

inline std::shared_ptr<TScriptedDialogs> ShellScriptedSignIn(std::vector<TShellLogin> logins, std::shared_ptr<int> asked = nullptr)
{
    auto dialogs = std::make_shared<TScriptedDialogs>();
    ShellQueueSignIns(*dialogs, std::move(logins), std::move(asked));
    return dialogs;
}

class ShellWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TOffscreenKit::App();
        Dir = new QTemporaryDir;
    }
    static void TearDownTestSuite()
    {
        delete Dir;
        Dir = nullptr;
    }
    static TShellOptions Options(const QString& company = QStringLiteral("acme.fdb"))
    {
        return { Dir->filePath(company), Dir->filePath(QStringLiteral("settings.ini")), Dir->filePath(QStringLiteral("default.fdb")) };
    }
    static inline QTemporaryDir* Dir = nullptr;
};

