/*
 * Renders the prescription lines of a visit as HTML tables, one caption cell on the left and the
 * content on the right. The public routines split a stored line with SplitString and then write it
 * out: medicines as a nested table, analyses and studies as plain lists, diet and regime by
 * looking up stored indexes in fixed lists. Those indexes are positions, so the order of the fixed
 * lists is part of the record format. A routine writes some of its markup before it has read all
 * fields, so output can be partial when a field fails to convert.
 */
#include "common/visit_blocks.h"

#include <vector>

#include "common/records.h"
#include "platform/text/text.h"

namespace common {

namespace {

// Stands in for the content when a medicines, analyses or studies line is empty.
const char* const kEmptyContent = "-----------------";

// Leaves the second cell open for the content, so each call needs a CloseBlock after it to close
// the cell, the row and the table.
void OpenBlock(sys::TStringList& list, const std::string& caption) {
    list.Add("<table width=\"100%\">");
    list.Add("<tr>");
    list.Add("<td width=\"30%\">");
    list.Add(caption);
    list.Add("</td>");
    list.Add("<td>");
}

void CloseBlock(sys::TStringList& list) {
    list.Add("</td>");
    list.Add("</tr>");
    list.Add("</table>");
}

void AddNamedListBlock(const std::string& caption, const std::string& line, sys::TStringList& list) {
    OpenBlock(list, caption);
    // The test is needed because SplitString turns an empty line into one empty field, which would
    // print as a bare line break.
    if (line.empty()) {
        list.Add(kEmptyContent);
    } else {
        sys::TStringList fields;
        SplitString("@", line, fields);
        for (const std::string& field : fields) list.Add(field + "<br>");
    }
    CloseBlock(list);
}

// Writes a row only, so the caller must have the table open; AddRegimeBlock puts all its rows into
// one table this way.
void AddRegimeRow(sys::TStringList& list, const std::string& caption,
                  const std::vector<std::string>& lines) {
    list.Add("<tr>");
    list.Add("<td width=\"30%\">");
    list.Add(caption);
    list.Add("</td>");
    list.Add("<td>");
    for (const std::string& line : lines) list.Add(line);
    list.Add("</td>");
    list.Add("</tr>");
}

// Diet names by variant, and the table texts of each variant by table index.
const char* const kDietNames[] = {
    "Основной вариант", "Щадящая диета", "Низкокалорийная диета", "Низкобелковая диета",
    "Высокобелковая диета",
};
// The outer index matches kDietNames, so the two must grow together. The inner index is a position
// and not the table number in the text: variant 0 with index 6 is "Стол 12". Inserting or
// reordering entries would change what stored records show.
const std::vector<std::vector<const char*>>& DietTables() {
    static const std::vector<std::vector<const char*>> tables = {
        {". Стол 2", ". Стол 3", ". Стол 4", ". Стол 5", ". Стол 6", ". Стол 7", ". Стол 12",
         ". Стол 13", ". Стол 14", ". Стол 15"},
        {". Стол 1", ". Стол 4"},
        {". Стол 8", ". Стол 9", ". Стол 10"},
        {". Стол 7"},
        {". Стол 5п(Iвар)"},
    };
    return tables;
}

}  // namespace

void AddMedicinesBlock(const std::string& medicinesLine, sys::TStringList& list) {
    OpenBlock(list, "Назначение медикаментов");
    if (medicinesLine.empty()) {
        list.Add(kEmptyContent);
    } else {
        sys::TStringList items;
        SplitString("^", medicinesLine, items);
        for (const char* line : {"<table width=\"100%\">", "<tr>", "<td>", "<b>Препарат</b>", "</td>",
                                 "<td width=\"30%\">", "<b>Дозировка</b>", "</td>",
                                 "<td width=\"30%\">", "<b>Кратность</b>", "</td>", "</tr>"}) {
            list.Add(line);
        }
        for (const std::string& item : items) {
            // A blank stored after the last "^" arrives here as an empty item, because the split
            // drops a last character that is no separator.
            if (item.empty()) continue;
            sys::TStringList fields;
            SplitString("@", item, fields);
            // "A@1@2@" has three fields and gives a row, while "A@1@" has two and is passed over.
            // Without this test fields[2] would be out of range.
            if (fields.Count() < 3) continue;  // a half-written item gives no row
            list.Add("<tr>");
            list.Add("<td>");
            list.Add(fields[0]);
            list.Add("</td>");
            list.Add("<td width=\"30%\">");
            list.Add(fields[1]);
            list.Add("</td>");
            list.Add("<td width=\"30%\">");
            list.Add(fields[2]);
            list.Add("</td>");
            list.Add("</tr>");
        }
        list.Add("</table>");
    }
    CloseBlock(list);
}

void AddAnalysesBlock(const std::string& analysesLine, sys::TStringList& list) {
    AddNamedListBlock("Назначение на анализы", analysesLine, list);
}

void AddStudiesBlock(const std::string& studiesLine, sys::TStringList& list) {
    AddNamedListBlock("Назначение на инструментальные исследования", studiesLine, list);
}

void AddDietBlock(const std::string& dietLine, sys::TStringList& list) {
    OpenBlock(list, "Назначение на диету");
    sys::TStringList fields;
    SplitString("@", dietLine, fields);
    const int variant = sys::StrToInt(fields[0]);
    const int table = sys::StrToInt(fields[1]);
    std::string content;
    const auto& tables = DietTables();
    // The bounds of DietTables guard both lookups. A pair outside them, such as a table of -1,
    // leaves the text empty, and the cell gets an empty line rather than the dashes.
    if (variant >= 0 && variant < static_cast<int>(tables.size()) && table >= 0 &&
        table < static_cast<int>(tables[variant].size())) {
        content = std::string(kDietNames[variant]) + tables[variant][table];
    }
    list.Add(content);
    CloseBlock(list);
}

// Fields 0 and 1 pick the regime and its refinement, 2 to 4 flag the measurements, 5 and 6 hold
// their period, and 7 to 12 flag care and observation. For a line starting "1@2@1@0@0@ @ @" the
// names are "Усиленное наблюдение" and "Соматически ослабленным", followed by a blood pressure row
// without a period.
void AddRegimeBlock(const std::string& regimeLine, sys::TStringList& list) {
    sys::TStringList f;
    SplitString("@", regimeLine, f);
    list.Add("<table width=\"100%\">");

    sys::TStringList names;
    // The name lists are appended to fresh local lists, so that an index from the record counts
    // from their first entry.
    AddRegimeNames(names);
    const int regime = sys::StrToInt(f[0]);
    AddRegimeRow(list, "Режим наблюдения", {names[regime]});

    // "-1" means no refinement was chosen. Only regimes 0 and 1 have a list, so with another
    // regime the lookup meets an empty list and raises the index error.
    if (f[1] != "-1") {
        sys::TStringList refinements;
        if (regime == 0) AddStrictRegimeReasons(refinements);
        if (regime == 1) AddEnhancedRegimeGroups(refinements);
        AddRegimeRow(list, "Режим наблюдения (уточнение)", {refinements[sys::StrToInt(f[1])]});
    }

    // A row appears only when at least one of its flags is exactly "1"; any other text counts as
    // not set.
    if (f[2] == "1" || f[3] == "1" || f[4] == "1") {
        std::vector<std::string> lines;
        if (f[2] == "1") lines.push_back("Артериального давления<br>");
        if (f[3] == "1") lines.push_back("Пульса<br>");
        if (f[4] == "1") lines.push_back("Температуры<br>");
        // A single blank marks a time that was not given, and the period is printed only when both
        // ends are present.
        if (f[5] != " " && f[6] != " ") lines.push_back("с " + f[5] + "по " + f[6]);
        AddRegimeRow(list, "Измерения", lines);
    }

    if (f[7] == "1" || f[8] == "1" || f[9] == "1") {
        std::vector<std::string> lines;
        if (f[7] == "1") lines.push_back("Индивидуальный уход<br>");
        if (f[8] == "1") lines.push_back("Постоянное наблюдение<br>");
        if (f[9] == "1") lines.push_back("Кормление<br>");
        AddRegimeRow(list, "Наблюдения за", lines);
    }

    if (f[10] == "1" || f[11] == "1" || f[12] == "1") {
        std::vector<std::string> lines;
        if (f[10] == "1") lines.push_back("Питанием<br>");
        if (f[11] == "1") lines.push_back("Стулом<br>");
        if (f[12] == "1") lines.push_back("Диурезом<br>");
        AddRegimeRow(list, "Наблюдения за", lines);
    }

    list.Add("</table>");
}

void SplitIndicators(const std::string& dietLine, sys::TStringList& list) {
    sys::TStringList fields;
    SplitString("@", dietLine, fields);
    // Drops the variant and the table. The second call also names index 0 because the list has
    // moved up by one after the first.
    fields.Delete(0);
    fields.Delete(0);
    list.AddStrings(fields);
}

// A name's position here is the regime number stored in records, so a new regime can only go at
// the end. AddRegimeBlock also ties numbers 0 and 1 to the two refinement lists below.
void AddRegimeNames(sys::TStringList& list) {
    for (const char* s : {"Строгий надзор", "Усиленное наблюдение", "Свободный режим внутри отделения",
                          "Свободный выход за пределы отделения", "Трудовое участие внутри отделения",
                          "Трудовое участие за пределами отделения", "Постельный режим"}) {
        list.Add(s);
    }
}

void AddStrictRegimeReasons(sys::TStringList& list) {
    for (const char* s : {"Агресивность", "Импульсивность", "Нясное сознание", "Тенденция к побегу",
                          "Депрессивное состояние", "Суицид", "Самоистезание"}) {
        list.Add(s);
    }
}

// Positions are stored as the refinement field of regime 1, so these entries must keep their order
// too.
void AddEnhancedRegimeGroups(sys::TStringList& list) {
    for (const char* s : {"В активной терапии", "При наличии припадков", "Соматически ослабленным",
                          "Со сниженным фоном настроения", "С неустойчивым состоянием",
                          "Находящимся на принудительном лечении"}) {
        list.Add(s);
    }
}

}  // namespace common
