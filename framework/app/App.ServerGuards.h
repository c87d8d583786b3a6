#pragma once
// The rows every user of a served company shares, guarded in the database by
// who may change them, whatever tool a user writes with: a trigger on each
// table whose rows a grant alone cannot keep (TS$G_<table>, before every
// insert, update and delete), reading what the database holds the writer to
// (SY_USER_HELD, which only the administrator's following writes, keyed on
// CURRENT_USER):
//
// - a row of an employee's (the schema's tables of employees' rows, and the
//   lines of such a row by their master's): the employee before and after is
//   one of a restricted user's;
// - a row that stands for every employee (RegisterCompanyRows: a month's
//   levy, a tax receipt): a restricted user writes none;
// - a pay run's header (RegisterRunRows): a restricted user removes or moves
//   only a run all of whose employees are his;
// - a script and its filing (SY_DIY, SY_DIY_OBJECT): by the kinds it is filed
//   under, as the program's rules judge it (TDIYScriptRights);
// - a numbering set and its lines (SY_DOCNO, SY_DOCNO_DTL): by its document
//   type's right;
// - a registry row (SY_REGISTRY): by its name, as the writer's work names it
//   (his held rows of kind 'N'); the schema's version, the users' mark and
//   whatever no work names are the administrator's alone;
// - a user's row (SY_USER): his own, and only to say he chose his password,
//   which he does through the program's procedure (PasswordChosenProcedure);
// - a row of a table with a lock column (TAppServerWork::RegisterLockColumn)
//   that the writer's work only holds, or changes some columns of (his held
//   rows of kind 'C'): no other column changes;
// - a row of an employee the company does not hold, or a line of a master's
//   row it does not hold: refused to every writer but the administrator.
//
// Keys are drawn through a procedure of the program's (KeysProcedure), a key
// at least at a time and never a series past its table's highest key by
// more than one draw takes (kMostKeys), which no user's statement can step
// back. Whether a
// code just removed is still held by rows of a table the user's grants do
// not reach (a clerk's delete of an employee with pay) is counted by another
// (CodeUsesProcedure), of a code no longer in its master table only, so that
// it tells nobody of another's rows but how many hold a code gone. No user
// makes any object of the database's (he holds no right to).
//
// They are made on a served company that keeps its users only (an embedded
// one pays nothing for them), by Keep, in the administrator's transaction;
// Objects answers each with the text the program makes for the company as
// it stands; they are the program's own objects (TDBOwnObjects), which the
// open and the restore judge by that text, with the restricting triggers of
// earlier builds (TS$R_<table>) retired quietly.

#include <QtCore/QStringList>
#include <functional>
#include <utility>
#include <vector>

#include "DB.Intf.h"
#include "DB.ServerUsers.h"

class TAppServerGuards {
public:
    // The table and column whose highest value a series keys, and the
    // condition on its rows (a series of each kind of pay line); a series
    // named after a table keys its primary key unless registered.
    static void RegisterSeries(const QString& series, const QString& table, const QString& column, const QString& condition = QString());
    // Rows that stand for every employee of the company: a restricted user
    // changes none of their columns but the one named, and that only to the
    // value named (an expression), and makes one only where the condition
    // (over NEW, reading the tables named) holds; removes none.
    static void RegisterCompanyRows(const QString& table, const QString& mayChange = QString(), const QString& mayBecome = QString(),
        const QString& insertedWhen = QString(), const QStringList& reads = {});
    // A pay run's header of the table (its key), whose lines (the table and
    // its columns of the run's key and of the employee) say whose the run is;
    // the columns a restricted user may change of a run not all his. A
    // header a user makes holds lines when his transaction commits: a run
    // of nobody (whose month every user's working date follows) is refused.
    static void RegisterRunRows(const QString& table, const QString& key, const QString& lines, const QString& linesKey, const QString& linesEmployee,
        const QStringList& freeColumns);
    // A master table, its column of codes, and the tables and columns that
    // hold them, which CodeUsesProcedure counts. Asked of the source as the
    // objects are made (the documents behind it are not read as libraries
    // load).
    struct TCodeHolders {
        QString Master, Field;
        std::vector<std::pair<QString, QString>> Holders;
    };
    static void RegisterCodeHolders(std::function<std::vector<TCodeHolders>()> source);
    // A master table, its column of codes, and the tables (with their
    // column of the code) of its own rows, which go with a code it no
    // longer holds through GoneRowsProcedure.
    static void RegisterGoneRows(const QString& master, const QString& field, const std::vector<std::pair<QString, QString>>& rows);
    // What the registered source answers; nothing without one.
    static std::vector<TCodeHolders> CodeHolders();
    static void UnRegisterAll();

    // The program's objects of a served company, as it makes them now:
    // kind ("trigger", "procedure", "exception", "table"), name, the table of a
    // trigger, the statements that make it (and grant what it reads) and
    // the text the catalogue keeps of it (a trigger's or procedure's source).
    struct TObject {
        QString Kind;
        QString Name;
        QString Table;
        QStringList Statements;
        QString Source;
    };
    static std::vector<TObject> Objects(const IDBConnectionPtr& connection);
    // Makes every object missing, and again every one whose text is not
    // the program's, in the caller's transaction, by an administrator;
    // nothing for a company that does not keep its users on the server.
    static void Keep(const IDBConnectionPtr& connection);

    static QString KeysProcedure() { return TFBServerUsers::KeysProcedure(); }
    static QString CodeUsesProcedure() { return TFBServerUsers::CodeUsesProcedure(); }
    static QString GoneRowsProcedure() { return TFBServerUsers::GoneRowsProcedure(); }
    static QString RefusedException() { return TFBServerUsers::RefusedException(); }
    // The procedure through which a user marks his own password chosen.
    static QString PasswordChosenProcedure() { return QStringLiteral("TS$PASSWORD_CHOSEN"); }
    // The procedure that answers the digest of the grants the program gave
    // the user who asks (his held row of kind 'G'), which his sign-in checks.
    static QString GrantsDigestProcedure() { return QStringLiteral("TS$GRANTS_DIGEST"); }
    // The procedures every active user runs.
    static QStringList UsersProcedures() { return { KeysProcedure(), CodeUsesProcedure(), GoneRowsProcedure(), PasswordChosenProcedure(), GrantsDigestProcedure() }; }
    // The keys procedure's record of each series' mark.
    static QString KeyMarksTable() { return QStringLiteral("TS$KEY_MARKS"); }
    // The headers of runs made in the transaction (its rows gone as it
    // ends), and the check of them as it commits.
    static QString NewRunsTable() { return QStringLiteral("TS$NEW_RUNS"); }
    static QString NewRunsTrigger() { return QStringLiteral("TS$NEW_RUNS_HELD"); }
    // The most keys one draw takes.
    static constexpr int kMostKeys = 10000000;
};
