// wardbook/documents/expert_commission_form.h: TForm10, the hidden holder of
// the expert-commission documents (types 4 to 7): the certificates of the
// clinical and the central commission (a date only), the referral to the
// medical-social expert commission and its notice, whose controls the
// editors of the referral and notice pages fill.
#pragma once

#include <map>
#include <string>

#include "platform/ui/ui.h"
#include "wardbook/documents/holder_form.h"

namespace wardbook {

// The twelve month names in the genitive, "января" to "декабря".
void AddGenitiveMonthNames(sys::TStringList& list);

inline constexpr int kMseReferralLines = 31;
inline constexpr int kMseNoticeLines = 15;

class TForm10 : public TDocumentHolder {
public:
    TForm10();

    // ComboBox2's kind plus 4.
    int DocumentType() const override;

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton159{ToolBar1, "ToolButton159", "Записать данные"};  // SaveTrigger
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Закрыть"};
    ui::TPageControl PageControl1{this, "PageControl1", ui::alClient};

    // The selection, on a page of its own that is never shown.
    ui::TTabSheet TabSheet1{PageControl1, "TabSheet1", "Выбор"};
    ui::TComboBox ComboBox2{TabSheet1, "ComboBox2"};  // kind
    ui::TMaskEdit MaskEdit1{TabSheet1, "MaskEdit1", "!99/99/00;1;_"};  // date of a new entry
    ui::TButton Button1{TabSheet1, "Button1", "Календарь"};
    ui::TButton Button2{TabSheet1, "Button2", "Добавить"};

    // The referral, TMseReferralRecord.
    ui::TTabSheet TabSheet2{PageControl1, "TabSheet2", "Направление на МСЭ"};
    ui::TGroupBox GroupBox1{TabSheet2, "GroupBox1", "Дата выдачи"};
    ui::TLabel Label1{GroupBox1, "Label1", "Число"};
    ui::TEdit Edit74{GroupBox1, "Edit74"};
    ui::TLabel Label2{GroupBox1, "Label2", "Месяц"};
    ui::TComboBox ComboBox42{GroupBox1, "ComboBox42"};
    ui::TLabel Label3{GroupBox1, "Label3", "Год 20"};
    ui::TEdit Edit75{GroupBox1, "Edit75"};
    ui::TLabel Label4{TabSheet2, "Label4", "4. Группа инвалидности"};
    ui::TComboBox ComboBox44{TabSheet2, "ComboBox44"};
    ui::TLabel Label5{TabSheet2, "Label5", "6. Адрес места работы"};
    ui::TEdit Edit81{TabSheet2, "Edit81"};
    ui::TLabel Label6{TabSheet2, "Label6", "7. Профессия"};
    ui::TEdit Edit82{TabSheet2, "Edit82"};
    ui::TLabel Label7{TabSheet2, "Label7", "8. Должность"};
    ui::TEdit Edit83{TabSheet2, "Edit83"};
    ui::TGroupBox GroupBox2{TabSheet2, "GroupBox2", "9. Под наблюдением с"};
    ui::TEdit Edit84{GroupBox2, "Edit84"};
    ui::TComboBox ComboBox45{GroupBox2, "ComboBox45"};
    ui::TEdit Edit85{GroupBox2, "Edit85"};
    ui::TLabel Label8{TabSheet2, "Label8", "10. История заболевания"};
    ui::TMemo Memo45{TabSheet2, "Memo45"};
    ui::TLabel Label9{TabSheet2, "Label9", "11. Результаты проведенных реабилитационных мероприятий"};
    ui::TMemo Memo46{TabSheet2, "Memo46"};
    // Line 12: from date (the check-list box itself), to date, disease.
    ui::TGroupBox GroupBox3{TabSheet2, "GroupBox3",
                            "12. Частота и длительность временной нетрудоспособности"};
    ui::TCheckListBox CheckListBox13{GroupBox3, "CheckListBox13"};
    ui::TListBox ListBox21{GroupBox3, "ListBox21"};
    ui::TListBox ListBox24{GroupBox3, "ListBox24"};
    ui::TLabel Label10{TabSheet2, "Label10", "13. Наименование профессии и условия работы за год"};
    ui::TMemo Memo47{TabSheet2, "Memo47"};
    ui::TLabel Label11{TabSheet2, "Label11", "14. Состояние больного(терапевт, хирург,неврапатолог и др)"};
    ui::TMemo Memo48{TabSheet2, "Memo48"};
    ui::TLabel Label12{TabSheet2, "Label12", "15. Рентгенологические исследования"};
    ui::TMemo Memo49{TabSheet2, "Memo49"};
    ui::TLabel Label13{TabSheet2, "Label13", "16. Лабораторные исследования"};
    ui::TMemo Memo50{TabSheet2, "Memo50"};
    ui::TLabel Label14{TabSheet2, "Label14", "17. Дополнительные методы исследования"};
    ui::TMemo Memo51{TabSheet2, "Memo51"};
    ui::TLabel Label15{TabSheet2, "Label15", "18. Диагноз (1 основной)"};
    ui::TMemo Memo52{TabSheet2, "Memo52"};
    ui::TLabel Label16{TabSheet2, "Label16", "18. Диагноз (2 сопутствующий)"};
    ui::TMemo Memo53{TabSheet2, "Memo53"};
    ui::TLabel Label17{TabSheet2, "Label17", "18. Диагноз (3 осложнения)"};
    ui::TMemo Memo54{TabSheet2, "Memo54"};
    ui::TGroupBox GroupBox4{TabSheet2, "GroupBox4", "Шифр"};
    ui::TEdit Edit87{GroupBox4, "Edit87"};
    ui::TEdit Edit88{GroupBox4, "Edit88"};
    ui::TEdit Edit89{GroupBox4, "Edit89"};
    ui::TLabel Label18{TabSheet2, "Label18", "18.1. Нарушение основных функций организма"};
    ui::TMemo Memo55{TabSheet2, "Memo55"};
    ui::TLabel Label19{TabSheet2, "Label19", "18.2. Признаки ограниченной жизнедеятельности"};
    ui::TMemo Memo56{TabSheet2, "Memo56"};
    ui::TLabel Label20{TabSheet2, "Label20", "19. Основания для отправления на МСЭ"};
    ui::TComboBox ComboBox46{TabSheet2, "ComboBox46"};
    ui::TLabel Label21{TabSheet2, "Label21", "Председатель КСК"};
    ui::TEdit Edit90{TabSheet2, "Edit90"};
    ui::TGroupBox GroupBox5{TabSheet2, "GroupBox5", "Члены "};
    ui::TEdit Edit91{GroupBox5, "Edit91"};
    ui::TEdit Edit92{GroupBox5, "Edit92"};
    ui::TEdit Edit93{GroupBox5, "Edit93"};

    // The notice, TMseNoticeRecord.
    ui::TTabSheet TabSheet3{PageControl1, "TabSheet3", "МСЭ"};
    ui::TLabel Label22{TabSheet3, "Label22", "2. Дата"};
    ui::TMaskEdit MaskEdit21{TabSheet3, "MaskEdit21", "!99/99/00;1;_"};
    ui::TLabel Label23{TabSheet3, "Label23", "3. Номер акта"};
    ui::TEdit Edit63{TabSheet3, "Edit63"};
    ui::TGroupBox GroupBox6{TabSheet3, "GroupBox6", "Руководитель учреждения Гос службы МСЭ"};
    ui::TEdit Edit65{GroupBox6, "Edit65"};
    ui::TEdit Edit70{GroupBox6, "Edit70"};
    ui::TEdit Edit71{GroupBox6, "Edit71"};
    ui::TGroupBox GroupBox7{TabSheet3, "GroupBox7", "Дата подписи"};
    ui::TEdit Edit72{GroupBox7, "Edit72"};
    ui::TComboBox ComboBox41{GroupBox7, "ComboBox41"};
    ui::TEdit Edit73{GroupBox7, "Edit73"};
    ui::TLabel Label24{TabSheet3, "Label24", "4. Диагноз службы МСК"};
    ui::TMemo Memo39{TabSheet3, "Memo39"};
    ui::TEdit Edit64{TabSheet3, "Edit64"};
    ui::TLabel Label25{TabSheet3, "Label25", "5. Нарушение функций организма"};
    ui::TMemo Memo40{TabSheet3, "Memo40"};
    ui::TLabel Label26{TabSheet3, "Label26", "6. Степень нарушения жизнедеятельности"};
    ui::TMemo Memo41{TabSheet3, "Memo41"};
    ui::TLabel Label27{TabSheet3, "Label27", "7. Заключение учреждения государственной МСЭ"};
    ui::TMemo Memo42{TabSheet3, "Memo42"};
    ui::TLabel Label28{TabSheet3, "Label28", "8. Рекомендации по социальной и профессиональной реабилитации"};
    ui::TMemo Memo43{TabSheet3, "Memo43"};
    ui::TLabel Label29{TabSheet3, "Label29", "9. Рекомендации по медицинской реабилитации"};
    ui::TMemo Memo44{TabSheet3, "Memo44"};

    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction ActIniForm{ActionList1, "ActIniForm"};
    ui::TAction ActSaveNMSE{ActionList1, "ActSaveNMSE"};
    ui::TAction ActLoadNMSE{ActionList1, "ActLoadNMSE"};
    ui::TAction ActSaveMSN{ActionList1, "ActSaveMSN"};
    ui::TAction ActLoadMDN{ActionList1, "ActLoadMDN"};
    ui::TAction Act_Add{ActionList1, "Act_Add"};
    ui::TAction Act_delete_record{ActionList1, "Act_delete_record"};
    ui::TAction ActClearNMSE{ActionList1, "ActClearNMSE"};
    ui::TAction ActClearMSE{ActionList1, "ActClearMSE"};

    void ComboBox1Click();
    void ComboBox2Click();
    void ListBox1Click();
    void ToolButton159Click();
    void Button1Click();  // calendar for MaskEdit1

    // The kind chosen: 0 "справка КЭК", 1 "ЦКЭК", 2 referral, 3 notice.
    int Kind() const { return ComboBox2.ItemIndex(); }

protected:
    bool SaveRecord() override;
    void WriteViews() override;
    void WriteEditPage() override;
    void ClearFields() override;
    void PressSaveTrigger() override { ToolButton159.Click(); }
    void YearChoice() override { ComboBox1Click(); }

private:
    void FormCreate();
    void IniForm();
    bool SaveReferral();
    bool SaveNotice();
    void LoadReferral();
    void LoadNotice();
    void ClearReferral();
    void ClearNotice();
    // A combo's line: the chosen item, or, with none chosen, the line its
    // record held when no item matched it on load.
    std::string ChoiceLine(const ui::TComboBox& combo) const;
    void LoadChoice(ui::TComboBox& combo, const std::string& line);
    std::map<const ui::TComboBox*, std::string> heldLines_;
};

extern TForm10* Form10;

}  // namespace wardbook
