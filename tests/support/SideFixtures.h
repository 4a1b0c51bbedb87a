#pragma once
// What the tests of the two sides' record screens and filing runs set up
// alike, whichever side they are on:
//
// - RecordScreenFixture: a program folder of the test's own with the side's
//   database made from a schema (the side's own, as the test may have
//   changed it) and the counter database, every screen registered; rows
//   stored and counted by SQL, the side's counter read and set, a record
//   screen opened by its name.
// - ZoomStandIn: a stand-in for the record screen that another one's Zoom
//   opens (the payee screen under the payer screen, the employee screen
//   under the employer screen): its data source over the side's table and
//   the commands and fields Zoom sets, named as that screen names them, in
//   the states that screen takes.
// - FilingRunFixture: a prepared program folder with the side's database
//   open, the summary pages captured, the run's output folder EFILE in the
//   current folder, a federal run with the side's usual answers, and the
//   records of its files read back.
#include "app/ProgramFolder.h"
#include "app/Startup.h"
#include "platform/core/Paths.h"
#include "platform/db/Database.h"
#include "platform/print/PrintOutput.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/EntryFields.h"
#include "platform/ui/Form.h"
#include "shell/RecordScreen.h"
#include "shell/ScreenRoles.h"
#include "support/InstalledPrinter.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace tw::test {

class RecordScreenFixture : public ::testing::Test {
protected:
    // The side's database file and its counter table in the counter database.
    RecordScreenFixture(QString database, QString counterTable)
        : database_(std::move(database)), counterTable_(std::move(counterTable)) {}
    // The side's database from `schema`, the counter database from its own;
    // every screen of the program registered.
    void makeDatabases(const QString& schema) {
        db::createDatabaseFromSchema(folder.file(database_), schema);
        db::createDatabaseFromSchema(folder.file("db1099_ID.mdb"), resourceText(":/schema/db1099_ID.sql"));
        app::registerScreens();
    }
    void TearDown() override {
        ui::Forms::unloadAll();
        settleEvents();
    }

    QString databasePath() const { return Paths::inProgramFolder(database_); }
    void exec(const QString& sql, const std::vector<Value>& params = {}) {
        db::DBEngine::OpenDatabase(databasePath())->Execute(sql, params);
    }
    qint64 scalar(const QString& sql, const std::vector<Value>& params = {}) {
        auto d = db::DBEngine::OpenDatabase(databasePath());
        return d->OpenRecordset(sql, params)->value(0).toLong();
    }
    qint64 countOf(const QString& table, const QString& where = "1 = 1") {
        return scalar("SELECT COUNT(*) AS n FROM " + table + " WHERE " + where);
    }
    qint64 counter() {
        auto d = db::DBEngine::OpenDatabase(folder.file("db1099_ID.mdb"));
        return d->OpenRecordset(counterTable_)->value("NextCounter").toLong();
    }
    void setCounter(int next) {
        db::DBEngine::OpenDatabase(folder.file("db1099_ID.mdb"))
            ->Execute("UPDATE " + counterTable_ + " SET NextCounter = ?", {next});
    }
    // Save of a new employer or payer whose keys another row holds: the
    // confirmation answered OK, the refusal told with an exclamation mark,
    // the screen back in its browse state.
    void expectSavedAsDuplicateRefused(shell::RecordScreen& screen, ui::CommandButton& save) {
        dlg.message("Save this Record?", ui::mb::OK, "Save Record")
            .message("Duplicate records are not allowed! Please check your data for conflicts - especially the Tax Id "
                     "Type, ID #, and Kind of Employer.",
                     ui::mb::OK, "Error saving record");
        save.Press();
        settleEvents();
        EXPECT_EQ(dlg.lastMessage.icon(), ui::mb::Exclamation);
        EXPECT_EQ(screen.state(), shell::RecordState::Browse);
    }
    // The record screen `name`, shown.
    template <class Screen> Screen& open(const QString& name) {
        auto* f = static_cast<Screen*>(ui::Forms::getByName(name));
        f->Show();
        settleEvents();
        return *f;
    }

    TempProgramFolder folder;
    TempCurrentFolder cwd;
    ScriptedDialogs dlg;

private:
    QString database_, counterTable_;
};

class ZoomStandIn : public ui::Form, public shell::ZoomTarget {
public:
    struct Design {
        QString name;             // the screen's name
        QString database;         // the side's database file
        QString table;            // its data source's table
        QString records;          // its data source's name
        QString add;              // the command that takes the focus when Zoom found no records
        QStringList commands;     // its other commands, Close ("cmdClose") among them
        QStringList fields = {};  // its masked entry fields
        QStringList checks = {};  // its check boxes
        QStringList offWithRecords = {};  // what Zoom turns off when it found records
        QStringList offWithout = {};      // what it turns off when it found none (the data source too)
    };

    explicit ZoomStandIn(Design d) : ui::Form(d.name), design_(std::move(d)), records_(this, design_.records) {
        new ui::CommandButton(this, design_.add);
        for (const QString& c : design_.commands) new ui::CommandButton(this, c);
        for (const QString& f : design_.fields) new ui::MaskedEdit(this, f);
        for (const QString& c : design_.checks) new ui::CheckBox(this, c, QString());
    }
    void Form_Load() override {
        records_.setDatabaseName(Paths::inProgramFolder(design_.database));
        records_.setRecordSource(design_.table);
        records_.Refresh();
    }
    ui::DataControl& zoomRecords() override { return records_; }
    void zoomedWithRecords() override {
        for (const QString& c : design_.offWithRecords) control(c).setEnabled(false);
    }
    void zoomedWithoutRecords() override {
        for (const QString& c : design_.offWithout) control(c).setEnabled(false);
        records_.setEnabled(false);
        command(design_.add).setEnabled(true);
        command("cmdClose").setEnabled(true);
        try {
            command(design_.add).SetFocus();
        } catch (const VbError&) {
        }
    }

    ui::DataControl& records() { return records_; }
    // One of its controls by name.
    QWidget& control(const QString& name) {
        if (name == design_.records) return records_;
        auto* w = findChild<QWidget*>(name);
        EXPECT_NE(w, nullptr) << "the stand-in has no control " << name.toStdString();
        return w ? *w : *this;
    }
    ui::CommandButton& command(const QString& name) { return *findChild<ui::CommandButton*>(name); }

private:
    Design design_;
    ui::DataControl records_;
};

template <class Request, class Result> class FilingRunFixture : public ::testing::Test {
protected:
    explicit FilingRunFixture(QString database) : database_(std::move(database)) {}
    // The side's run of `request`, and its usual answers: those of a federal
    // run into an empty folder and of the messages that end a completed run.
    virtual Result run() = 0;
    virtual void federalAnswers(ScriptedDialogs& d) = 0;
    virtual void completionAnswers(ScriptedDialogs& d) = 0;
    // A federal run with its usual answers completed; else what it showed.
    ::testing::AssertionResult federalRunCompletes() {
        ScriptedDialogs d;
        federalAnswers(d);
        completionAnswers(d);
        if (run().completed) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the run stopped after:\n" << d.shown.join('\n').toStdString();
    }

    void SetUp() override {
        app::prepareProgramFolder(program.path());
        db = db::DBEngine::OpenDatabase(program.file(database_));
        print::PrintOutput::setCaptureSink([this](const print::PrintJob& j) { pages.push_back(j); });
        request.outputFolder = "EFILE\\";
        QDir(cwd.path()).mkdir("EFILE");
    }
    void TearDown() override { print::PrintOutput::setCaptureSink({}); }

    static Value money(const char* amount) { return Value(Currency::parse(QString::fromLatin1(amount))); }
    // The run of the request changed by `change` stops at its check, with
    // the message titled `title` and the focus on `focus`; the request is
    // then as it was.
    template <class Change, class Focus> void expectStoppedAtCheck(Change change, const QString& title, Focus focus) {
        const Request saved = request;
        change(request);
        ScriptedDialogs d;
        d.message("", ui::mb::OK, title);
        const Result r = run();
        EXPECT_FALSE(r.completed) << title.toStdString();
        EXPECT_EQ(r.focus, focus) << title.toStdString();
        request = saved;
    }
    // The records of the output file `name`, each line without its CR LF.
    QStringList records(const QString& name) const {
        const QString text = QString::fromLatin1(cwd.read("EFILE/" + name));
        EXPECT_TRUE(text.endsWith("\r\n"));
        QStringList lines = text.split("\r\n");
        lines.removeLast();
        return lines;
    }
    QStringList folderFiles() const { return QDir(cwd.file("EFILE")).entryList(QDir::Files | QDir::Hidden); }
    QString databasePath() const { return program.file(database_); }

    // The summary pages go to a printer, each a document of its own, unless
    // a test chooses the PDF file.
    InstalledPrinter printer;
    TempProgramFolder program;
    TempCurrentFolder cwd;
    std::unique_ptr<db::Database> db;
    std::vector<print::PrintJob> pages;
    Request request;

private:
    QString database_;
};

}  // namespace tw::test
