/*
 * Describes the official forms' tables and opens, checks, creates and rewrites their files. The
 * definitions from FormTables are looked up by name and serve for binding, for the field check and
 * for installing. OpenFormTableFile sorts failures into a table in use and a damaged one, and its
 * callers rely on that difference: the first stops a run, the second is answered with the
 * installed rows. Rewriting works on a scratch copy beside the live file, so the live file keeps
 * its old content until the new one is complete.
 */
#include "tallyscope/reports/form_tables.h"

#include "platform/db/aliases.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "tallyscope/shell/report_pages.h"

namespace tallyscope {

namespace {

// Whole numbers of up to ten places, kept in a numeric field without decimals.
db::TFieldDef Count(const std::string& name) { return {name, db::ftFloat, 10, 0}; }
db::TFieldDef Number(const std::string& name) { return {name, db::ftFloat, 4, 0}; }
db::TFieldDef Text(const std::string& name, int size = 9) { return {name, db::ftString, size, 0}; }

// Numbers start at 1, so the first name, usually the total, gets 1.
std::vector<TFormTableRow> Numbered(const std::vector<std::string>& names) {
    std::vector<TFormTableRow> rows;
    for (size_t i = 0; i < names.size(); ++i) rows.push_back({static_cast<int>(i) + 1, names[i]});
    return rows;
}

// The installed rows carry only number and name; the counts and the two dates are left unset until
// a run fills them.
TFormTable Passport() {
    TFormTable t{"30", "\\db\\30.dbf", {Number("NUM"), Text("NAME")}, {}};
    for (const char* f : {"ALL", "F_L", "R_L", "M_L_", "I_ALL", "I_1", "I_2_", "I_3"}) t.fields.push_back(Count(f));
    t.fields.push_back({"DATE_BEG", db::ftDate, 8, 0});
    t.fields.push_back({"DATE_END", db::ftDate, 8, 0});
    // The 76 lines of part II of form 030, shortened to the field.
    t.rows = Numbered({"Всего",     "Мужчины",   "Женщины",   "До 1 года", "До 1г. м",  "До 1г. ж",  "1-2 года",
                       "1-2 г. м",  "1-2 г. ж",  "3-6 лет",   "3-6 л. м",  "3-6 л. ж",  "7-14 лет",  "7-14 л. м",
                       "7-14 л. ж", "15-17 лет", "15-17 м",   "15-17 ж",   "Взрослые",  "Взросл. м", "Взросл. ж",
                       "Трудосп.",  "Трудосп.м", "Трудосп.ж", "60+ всего", "60+ м",     "55+ ж",     "Работ.",
                       "Работ. м",  "Работ. ж",  "Неработ.",  "Нераб. м",  "Нераб. ж",  "Пенсион.",  "Пенс. м",
                       "Пенс. ж",   "Вредн.",    "Вредн. м",  "Вредн. ж",  "Гр. риска", "Алкоголь",  "Алког. м",
                       "Алког. ж",  "Алк. дети", "Алк.дет.м", "Алк.дет.ж", "Курение",   "Курен. м",  "Курен. ж",
                       "Кур. дети", "Кур.дет.м", "Кур.дет.ж", "Наркотики", "Нарк. м",   "Нарк. ж",   "Нарк.дети",
                       "Нарк.д. м", "Нарк.д. ж", "Туберкул.", "Туб. м",    "Туб. ж",    "Туб. дети", "Туб.дет.м",
                       "Туб.дет.ж", "Онкология", "Онко м",    "Онко ж",    "Онко дети", "Онко д. м", "Онко д. ж",
                       "Диабет",    "Диабет м",  "Диабет ж",  "Диаб.дети", "Диаб.д. м", "Диаб.д. ж"});
    return t;
}

// Has no installed rows, so a fresh file is created empty.
TFormTable Diary() {
    TFormTable t{"39", "\\db\\39\\39.dbf", {Text("DATE", 8)}, {}};
    // Gives 22 fields, N2 to N23, of which 2, 6, 10 and 23 are text.
    for (int n = 2; n <= 23; ++n) {
        const std::string name = "N" + sys::IntToStr(n);
        // Hours worked are kept as text, hours and minutes ("7:30").
        if (n == 2 || n == 6 || n == 10 || n == 23)
            t.fields.push_back(Text(name, 8));
        else
            t.fields.push_back(Count(name));
    }
    return t;
}

// ALL stands last because WriteContingent writes by position and puts the row's sum after the
// bands.
TFormTable Contingent() {
    TFormTable t{"1_1", "\\db\\1_1\\1_1.dbf", {Number("NUM"), Text("CONT")}, {}};
    for (const char* f : {"1_YEAR_", "2_6_YEAR_", "7_14_YEAR_", "15_17_YEAR", "18_59_YEAR", "18_54_YEAR", "60_H", "55_F",
                          "ALL"})
        t.fields.push_back(Count(f));
    t.rows = Numbered({"Итого", "Работающ.", "Неработ."});
    return t;
}

TFormTable Health() {
    TFormTable t{"1_2", "\\db\\1_2\\1_2.dbf", {Number("N1"), Text("N2")}, {}};
    // The 23 fields N3 to N25 carry the column numbers printed on the page: 12 of dispensary
    // observation, then 11 of care events.
    for (int n = 3; n <= 25; ++n) t.fields.push_back(Count("N" + sys::IntToStr(n)));
    t.rows = Numbered({"Всего", "До 1 года", "1-6 лет", "7-14 лет", "15-17 лет", "М 18-59", "Ж 18-54", "М 60+", "Ж 55+"});
    return t;
}

// Row 0 the totals, rows 1 to 17 the class lines of form No. 1.
TFormTable Care(const std::string& name, const std::string& folder) {
    // Name and folder are separate because one of these tables is known as "1_3.dbf" while its
    // file is \db\1_3\1_3.dbf; building the path from the name would double the extension.
    TFormTable t{name, "\\db\\" + folder + "\\" + folder + ".dbf", {Number("N1"), Text("N2")}, {}};
    for (int n = 3; n <= 10; ++n) t.fields.push_back(Count("N" + sys::IntToStr(n)));
    // Must keep the order of the class lines, one row further down: the dental line is class 11
    // and stands in row 12.
    t.rows = Numbered({"Итого",     "Инфекции", "Новообраз", "Эндокрин.", "Кровь",     "Психич.",
                       "Нервн.",    "Глаз",     "Ухо",       "Кровообр.", "Дыхание",   "Пищевар.",
                       "Стомат.",   "Костно-м", "Мочеполов", "Кожа",      "Врожд.ан.", "Травмы"});
    return t;
}

TFormTable WithAlias(TFormTable t, const std::string& alias) {
    t.alias = alias;
    return t;
}

}  // namespace

// Built at the first call and not changed afterwards, so the pointers FindFormTable returns stay
// valid for the rest of the run.
const std::vector<TFormTable>& FormTables() {
    static const std::vector<TFormTable> tables = {
        WithAlias(Passport(), "STANDARD6"),          WithAlias(Diary(), "STANDARD39"),
        WithAlias(Contingent(), "STANDARD1_1"),      WithAlias(Health(), "STANDARD1_2"),
        WithAlias(Care("1_3.dbf", "1_3"), "STANDARD1_3"), WithAlias(Care("1_4", "1_4"), "STANDARD1_4"),
        WithAlias(Care("1_5", "1_5"), "STANDARD1_5")};
    return tables;
}

// An exact comparison: "1_3.dbf" is found, "1_3" is not.
const TFormTable* FindFormTable(const std::string& name) {
    for (const TFormTable& t : FormTables())
        if (t.name == name) return &t;
    return nullptr;
}

std::string LiveTablePath(const std::string& name) {
    const TFormTable* t = FindFormTable(name);
    return t ? ProgramFolder() + t->liveFile : std::string();
}

// Points the table's alias at the folder of its live file under the program folder, then names
// alias and table. The table must still be closed; opening it is left to the caller.
void BindFormTable(db::TTable& table, const std::string& name) {
    const TFormTable* t = FindFormTable(name);
    if (!t) throw sys::Exception("Неизвестная таблица " + name);
    db::Aliases().Add(t->alias, sys::ExtractFileDir(ProgramFolder() + t->liveFile));
    table.DatabaseName = t->alias;
    table.TableName = t->name;
}

namespace {

std::string DamagedText(const std::string& name) {
    return "Таблица " + DataRootPath(LiveTablePath(name)) +
           " повреждена: восстановите архив периода или создайте документы снова.";
}

// Form's table as installed, written at Path: its fields and its rows, in
// place and unsynced (the caller makes the file durable).
void WriteInstalledTable(const std::string& path, const TFormTable& form) {
    db::TTable table;
    table.DatabaseName = sys::ExtractFileDir(path);
    table.TableName = sys::ExtractFileName(path);
    table.Durable = false;
    table.FieldDefs.Assign(form.fields);
    table.CreateTable();
    // The file with its fields exists by now, which is all a table without rows needs.
    if (form.rows.empty()) return;
    table.Open();
    for (const TFormTableRow& row : form.rows) {
        table.Append();
        // Relies on number and name being the first two fields of each definition that has rows.
        table.Fields(0).SetAsInteger(row.number);
        table.Fields(1).SetAsString(row.name);
        table.Post();
    }
    table.Close();
}

// Beside the live file, hidden: \db\30.dbf is written as \db\.30.new.dbf
// first. One name per table, so that a copy left by a stopped program is
// simply written over by the next.
std::string ScratchPathOf(const std::string& live) {
    const std::string name = sys::ExtractFileName(live);
    return sys::ExtractFilePath(live) + "." + sys::ChangeFileExt(name, "") + ".new.dbf";
}

// Path whole from the scratch copy beside it, synced and renamed into place;
// the scratch copy removed.
void ReplaceFromScratch(const std::string& path, const std::string& scratch) {
    sys::WriteFileBytes(path, sys::ReadFileBytes(scratch));
    // Deleted only after the live file is written, so a failed write does not cost the finished
    // copy at this point.
    sys::DeleteFile(scratch);
}

// Removes the scratch copy when a rewrite is left by an exception. After a successful one the copy
// is already gone, hence the test.
struct TScratchRemoved {
    std::string path;
    ~TScratchRemoved() {
        if (sys::FileExists(path)) sys::DeleteFile(path);
    }
};

}  // namespace

void OpenFormTableFile(db::TTable& table, const std::string& name) {
    BindFormTable(table, name);
    try {
        table.Open();
    } catch (const db::ETableLocked&) {
        // In use is not damaged. Passed on as it is, so that RewriteFormTable stops instead of
        // putting installed rows in place of a file somebody holds.
        throw;
    } catch (const db::EDatabaseError&) {
        throw EFormTableDamaged(DamagedText(name));
    }
    // A file of another table (or garbage that reads as one) has not the
    // fields the form's windows and runs name.
    for (const db::TFieldDef& f : FindFormTable(name)->fields) {
        // Only the presence of the names is tested: extra fields, another order or another type
        // pass.
        if (table.FindField(f.Name)) continue;
        // The table belongs to the caller and lives on after the exception, so it is not left
        // open.
        table.Close();
        throw EFormTableDamaged(DamagedText(name));
    }
}

// Tries each table with an exclusive open and lets it go again. It reports a table in use before a
// long run starts, but holds nothing: RewriteFormTable takes its own hold later.
void RequireFormTablesFree(const std::vector<std::string>& names, const std::string& what) {
    for (const std::string& name : names) {
        if (!sys::FileExists(LiveTablePath(name))) continue;
        db::TTable probe;
        probe.Exclusive = true;
        try {
            OpenFormTableFile(probe, name);
        } catch (const db::ETableLocked&) {
            throw db::EDatabaseError("Таблица " + DataRootPath(LiveTablePath(name)) +
                                     " открыта в окне базы данных или в другой копии программы: " + what + ".");
        } catch (const EFormTableDamaged&) {
            // Damage does not stop the run, since the rewrite starts such a table from its
            // installed rows.
            continue;
        }
        probe.Close();
    }
}

// Fill gets the scratch copy, open and holding the live rows, or the installed rows when the live
// file is damaged. If it throws, the live file stays as it was.
void RewriteFormTable(const std::string& name, const std::function<void(db::TTable&)>& fill) {
    const TFormTable* form = FindFormTable(name);
    if (!form) throw sys::Exception("Неизвестная таблица " + name);
    const std::string live = ProgramFolder() + form->liveFile;
    // Held as a writer holds it: no window and no other copy of the program
    // takes the table while it is rewritten.
    db::TTable held;
    held.Exclusive = true;
    bool damaged = false;
    try {
        // A lock held elsewhere leaves through here, before any file is written.
        OpenFormTableFile(held, name);
    } catch (const EFormTableDamaged&) {
        damaged = true;  // nothing in it can be read: the installed rows take its place
    }
    // Declared before the scratch table object, so that on an exception the table is destroyed
    // first and its file removed after it.
    const TScratchRemoved scratch{ScratchPathOf(live)};
    if (damaged)
        WriteInstalledTable(scratch.path, *form);
    else
        sys::WriteFileBytes(scratch.path, sys::ReadFileBytes(live), sys::wkScratch);
    db::TTable table;
    table.DatabaseName = sys::ExtractFileDir(scratch.path);
    table.TableName = sys::ExtractFileName(scratch.path);
    table.Durable = false;  // the rows in place; the whole file made durable below
    table.Open();
    fill(table);
    // Closed before the copy is read as bytes, so that the posted rows are in the file that
    // replaces the live one.
    table.Close();
    ReplaceFromScratch(live, scratch.path);
    // Released only now, when the new file is in place.
    held.Close();
}

// Takes the folder from its argument, not from ProgramFolder. Without Replace an existing file is
// kept, whatever its state, and its path is left out of the result.
std::vector<std::string> CreateInstalledFormTables(const std::string& programFolder, bool replace) {
    std::vector<std::string> written;
    sys::TSyncGroup once;  // their folders synced together at the end
    for (const TFormTable& t : FormTables()) {
        const std::string path = programFolder + t.liveFile;
        if (!replace && sys::FileExists(path)) continue;
        // The scratch copy is written into the same folder, so the folder has to exist first.
        sys::ForceDirectories(sys::ExtractFileDir(path));
        const std::string scratch = ScratchPathOf(path);
        WriteInstalledTable(scratch, t);
        ReplaceFromScratch(path, scratch);
        written.push_back(path);
    }
    once.Sync();
    return written;
}

}  // namespace tallyscope
