// A dBase table of the official forms (the live file db\30.dbf of the
// analytics program): opened, walked through a grid, every field read, a
// cell typed into and posted, a record appended, closed and opened again.
#include "fuzz/fuzz_support.h"
#include "platform/db/grid.h"
#include "platform/db/table.h"
#include "platform/files/files.h"

namespace {

// A value that cannot be read as asked raises what the doctor is shown.
template <class F>
void Read(const fuzzing::Session& s, F read) {
    try {
        (void)read();
    } catch (const sys::Exception& e) {
        s.Check(e.what());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Session& s = fuzzing::Analytics();
    s.Begin(fuzzing::Bytes(data, size));
    s.Put("stat_all\\tallyscope\\db\\30.dbf", fuzzing::Bytes(data, size));
    db::TTable table;
    table.DatabaseName = sys::ExecutableFolder() + "\\db";
    table.TableName = "30";
    db::TDataSource source(&table);
    db::TDBGrid grid(&source);
    s.Run([&] { table.Open(); });
    if (!table.Active()) return 0;
    s.Run([&] {
        for (int row = 0; row < grid.RowCount() && row < 64; ++row)
            for (int col = 0; col < grid.ColCount(); ++col) (void)grid.Cells(col, row);
    });
    s.Run([&] {
        for (table.First(); !table.Eof(); table.Next()) {
            for (int i = 0; i < table.FieldCount(); ++i) {
                db::TField& field = table.Fields(i);
                (void)field.AsString();
                (void)field.IsNull();
                Read(s, [&] { return field.AsInteger(); });
                Read(s, [&] { return field.AsFloat(); });
                Read(s, [&] { return field.AsDateTime(); });
                Read(s, [&] { return field.AsBoolean(); });
            }
        }
    });
    if (grid.ColCount() > 0 && grid.RowCount() > 0) s.Run([&] { grid.SetCellText(grid.ColCount() - 1, 0, "1"); });
    s.Run([&] { table.Append(); });
    s.Run([&] { table.Post(); });
    s.Run([&] { table.Close(); });
    s.Run([&] { table.Open(); });
    s.Run([&] { table.Close(); });
    return 0;
}
