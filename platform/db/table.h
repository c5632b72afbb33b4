// dBase III tables with the class library's cursor: open a table by alias
// and name, walk its records, read and write fields, append, edit, post,
// delete. Text is Windows-1251 bytes as stored; nothing is converted.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/text/dates.h"
#include "platform/text/text.h"

namespace db {

// Faults of the table engine (missing table, not in edit mode, a value that
// does not fit its field, a failed write).
class EDatabaseError : public sys::Exception {
    using sys::Exception::Exception;
};
// The table is open for writing in another table object or program, so it
// cannot be had as asked; nothing is wrong with the file itself.
class ETableLocked : public EDatabaseError {
    using EDatabaseError::EDatabaseError;
};

// The dBase field types the tables use, by their type letter.
enum TFieldType : char {
    ftString = 'C',   // text, Size bytes
    ftNumeric = 'N',  // decimal number, Size characters with Precision decimals
    ftFloat = 'F',    // the same, as other dBase tools write floats
    ftDate = 'D',     // date, stored "YYYYMMDD"
    ftBoolean = 'L',  // logical, "T" or "F"
};

struct TFieldDef {
    std::string Name;  // up to 10 characters
    TFieldType DataType = ftString;
    int Size = 0;       // width in characters; D is always 8 and L 1
    int Precision = 0;  // decimals of N and F
};

class TFieldDefs {
public:
    void Add(const std::string& name, TFieldType type, int size = 0, int precision = 0);
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    const TFieldDef& operator[](int i) const { return items_.at(static_cast<size_t>(i)); }
    const std::vector<TFieldDef>& Items() const { return items_; }
    void Assign(const std::vector<TFieldDef>& defs) { items_ = defs; }

private:
    std::vector<TFieldDef> items_;
};

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

class TTable;
class TDataSource;

// One column of the open table. Field objects keep their display settings
// while the table is closed and opened again with the same fields.
class TField {
public:
    const std::string& FieldName() const { return def_.Name; }
    TFieldType DataType() const { return def_.DataType; }
    int Size() const { return def_.Size; }
    int Precision() const { return def_.Precision; }
    int Index() const { return index_; }
    TTable& DataSet() const { return *table_; }

    // Display settings for grids and edits.
    std::string DisplayLabel() const { return label_.empty() ? def_.Name : label_; }
    void SetDisplayLabel(const std::string& s) { label_ = s; }
    int DisplayWidth() const;
    void SetDisplayWidth(int w) { displayWidth_ = w; }
    bool Visible() const { return visible_; }
    void SetVisible(bool on) { visible_ = on; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool on) { readOnly_ = on; }

    // Values of the current record. An empty field reads as "", 0, 0.0 or
    // false. Setting needs the table in edit or insert mode.
    bool IsNull() const;
    std::string AsString() const;
    void SetAsString(const std::string& s);
    int AsInteger() const;
    void SetAsInteger(int v);
    double AsFloat() const;
    void SetAsFloat(double v);
    sys::TDateTime AsDateTime() const;
    void SetAsDateTime(sys::TDateTime d);
    bool AsBoolean() const;
    void SetAsBoolean(bool v);
    void Clear();
    // The text a data-bound edit shows (numbers with the decimal comma,
    // dates as dd.mm.yy).
    std::string DisplayText() const { return AsString(); }

private:
    friend class TTable;
    TField(TTable* table, int index, TFieldDef def) : table_(table), index_(index), def_(std::move(def)) {}
    std::string Raw() const;
    void Store(const std::string& raw);
    [[noreturn]] void CannotRead(const char* as) const;
    [[noreturn]] void CannotWrite(const char* as) const;

    TTable* table_;
    int index_;
    TFieldDef def_;
    std::string label_;
    int displayWidth_ = 0;
    bool visible_ = true;
    bool readOnly_ = false;
};

// A dBase table and its cursor. Deleted records are marked in the file and
// skipped by the cursor. RecNo counts the records the cursor shows, from 1.
class TTable {
public:
    TTable() = default;
    TTable(const TTable&) = delete;
    TTable& operator=(const TTable&) = delete;
    ~TTable();

    // An alias (see aliases.h) or a folder; TableName gets ".dbf" when it has
    // no extension.
    std::string DatabaseName;
    std::string TableName;
    bool ReadOnly = false;
    // Each Post and Delete replaces the file whole through a synced
    // temporary file, so that a posted record survives a killed program or
    // a power cut and no record is ever half written. A writer of many
    // records in one go turns it off: its records are written in place (and
    // CreateTable and EmptyTable write the file unsynced) and it makes the
    // file durable itself.
    bool Durable = true;
    // No other table object, in this program or another, may have the file
    // open for writing while this one has it open, and opening it while
    // another has it open for writing fails (EDatabaseError). Read-only
    // opens are never kept out.
    bool Exclusive = false;
    TFieldDefs FieldDefs;  // filled on Open; the definitions CreateTable writes
    // Runs after each record is posted, with the record in the file.
    std::function<void()> AfterPost;

    // The table's file as a program path.
    std::string FileName() const;

    void Open();
    void Close();  // posts a pending change first, so typed values are kept
    bool Active() const { return handle_ != nullptr; }
    void SetActive(bool on) { on ? Open() : Close(); }
    TDataSetState State() const { return state_; }
    bool CanModify() const { return Active() && !ReadOnly && !fileReadOnly_; }

    // Moving posts a pending change first (or drops an untouched new record).
    void First();
    void Next();
    void Prior();
    void Last();
    bool Eof() const;
    bool Bof() const;
    int RecNo() const;        // -1 when there is no current record
    void SetRecNo(int recNo);
    int RecordCount() const;  // records the cursor shows, without deleted ones
    bool IsEmpty() const { return RecordCount() == 0; }

    int FieldCount() const { return static_cast<int>(fields_.size()); }
    TField& Fields(int index) const;
    TField* FindField(const std::string& name) const;  // letter case ignored
    TField& FieldByName(const std::string& name) const;

    void Append();  // new record at the end of the table
    void Insert();  // the same: a dBase table keeps new records at the end
    void Edit();    // on an empty table, appends as the class library does
    void Post();
    void Cancel();
    void Delete();  // marks the current record deleted
    void Refresh(); // re-reads the file, keeping the current record
    bool Modified() const { return modified_; }

    // Removes every record: the file is rewritten with the same fields.
    void EmptyTable();
    // Writes a new empty table from FieldDefs, replacing any file of that
    // name. The table must be closed.
    void CreateTable();

    // Display text of a field in record `row` (0-based, cursor order) without
    // moving the cursor; the grid reads rows this way.
    std::string DisplayTextAt(int row, int fieldIndex) const;

private:
    friend class TField;
    friend class TDataSource;

    void CheckActive() const;
    void CheckBrowseMode();
    void CheckCanModify() const;
    void OpenHandle(bool forWrite, bool mustLock = true);
    void CloseHandle();
    bool LockFile();
    int WriteWhole(int physical, const std::string& record);
    void LoadStructure();
    void ScanRecords();
    void AdoptFileRecordCount();
    std::string ReadRecord(int physical) const;
    std::string CurrentRecord() const;
    const std::string& EditBuffer() const { return buffer_; }
    void SetFieldRaw(int index, const std::string& raw);
    std::string FieldRaw(int index) const;
    void SetState(TDataSetState s);
    void MoveTo(int index, bool bof, bool eof);
    void NotifyActive();
    void NotifyDataSet();
    void NotifyScroll();
    void NotifyRecord(TField* field);
    void NotifyState();
    void NotifyUpdateData();
    std::string NativeFile() const;
    std::string Ident() const;

    void* handle_ = nullptr;  // the shapelib handle
    bool fileReadOnly_ = false;
    std::string openedNative_;
    std::vector<std::unique_ptr<TField>> fields_;
    std::vector<int> offsets_;
    int recordLength_ = 0;
    std::vector<int> visible_;  // physical numbers of the records not deleted
    int current_ = -1;          // index into visible_
    bool bof_ = true, eof_ = true;
    TDataSetState state_ = dsInactive;
    std::string buffer_;        // the record being edited or inserted
    bool modified_ = false;
    int insertReturn_ = -1;     // where Cancel of a new record goes back to
    std::vector<TDataSource*> sources_;
};

// Passes the table's events to the data-aware models bound to it.
class TDataLink {
public:
    virtual ~TDataLink();
    TDataSource* DataSource() const { return source_; }
    void SetDataSource(TDataSource* ds);
    TTable* DataSet() const;
    bool LinkActive() const;

protected:
    friend class TDataSource;
    virtual void ActiveChanged() {}
    virtual void DataSetChanged() {}       // records added, deleted, re-read
    virtual void DataSetScrolled() {}      // the cursor moved
    virtual void RecordChanged(TField*) {} // a field of the current record changed
    virtual void EditingChanged() {}       // the state changed
    // Before the record is posted: a control holding typed text puts it
    // into its field now (raising, and leaving the record unposted, when
    // the field refuses it).
    virtual void UpdateData() {}

private:
    TDataSource* source_ = nullptr;
};

class TDataSource {
public:
    explicit TDataSource(TTable* table = nullptr) { SetDataSet(table); }
    TDataSource(const TDataSource&) = delete;
    TDataSource& operator=(const TDataSource&) = delete;
    ~TDataSource();

    TTable* DataSet() const { return table_; }
    void SetDataSet(TTable* table);
    TDataSetState State() const { return table_ ? table_->State() : dsInactive; }
    // Data-aware controls put the table into edit mode when the user types.
    bool AutoEdit = true;

private:
    friend class TTable;
    friend class TDataLink;
    enum class Event { Active, DataSet, Scroll, Record, State, UpdateData };
    void Dispatch(Event e, TField* field);

    TTable* table_ = nullptr;
    std::vector<TDataLink*> links_;
};

}  // namespace db
