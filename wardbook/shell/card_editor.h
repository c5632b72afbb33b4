// wardbook/shell/card_editor.h: TForm2, the outpatient card editor: the open
// card's record (ambcart.txt and, through the lists of TForm3, TForm5, TForm6
// and TForm7, its changes, diseases, intolerances and blood group), a new
// card composed in Box\0, and the bulk import of cards from column files.
#pragma once

#include <string>

#include "platform/files/string_list.h"
#include "platform/ui/ui.h"
#include "wardbook/editors/row_lists.h"

namespace wardbook {

class TForm2 : public ui::TForm {
public:
    TForm2();

    // Tag: 0 the open card, 1 a new card in Box\0.
    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton4{ToolBar1, "ToolButton4", "Вставить"};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Закрыть"};
    ui::TToolButton ToolButton5{ToolBar1, "ToolButton5", "Импорт"};  // never shown

    ui::TPageControl PageControl1{this, "PageControl1", ui::alClient};
    ui::TTabSheet TabSheet1{PageControl1, "TabSheet1", "Амбулаторная карта"};
    ui::TTabSheet TabSheet2{PageControl1, "TabSheet2", "Справка"};
    ui::TWebBrowser WebBrowser1{TabSheet2, "WebBrowser1", ui::alClient};

    // The institution, the card's numbers, the name, sex and birth date.
    ui::TPanel Panel1{TabSheet1, "Panel1", ui::alLeft, 400};
    ui::TGroupBox GroupBox1{Panel1, "GroupBox1", "Учреждение", ui::alTop};
    ui::TToolBar ToolBar2{GroupBox1, "ToolBar2", ui::alTop, 30};
    ui::TToolButton ToolButton6{ToolBar2, "ToolButton6", "Из настроек учреждения"};
    ui::TLabel Label1{GroupBox1, "Label1", "Наименование"};
    ui::TEdit Edit21{GroupBox1, "Edit21"};
    ui::TLabel Label2{GroupBox1, "Label2", "Адрес"};
    ui::TEdit Edit1{GroupBox1, "Edit1"};
    ui::TGroupBox GroupBox2{Panel1, "GroupBox2", "Карта и полис", ui::alTop};
    ui::TLabel Label3{GroupBox2, "Label3", "№ Медицинская карты"};
    ui::TEdit Edit19{GroupBox2, "Edit19"};
    ui::TLabel Label4{GroupBox2, "Label4", "Код ОГРН"};
    ui::TEdit Edit2{GroupBox2, "Edit2"};
    ui::TLabel Label5{GroupBox2, "Label5", "СНИЛС"};
    ui::TEdit Edit6{GroupBox2, "Edit6"};
    ui::TLabel Label6{GroupBox2, "Label6", "Страховая медицинская организация"};
    ui::TEdit Edit3{GroupBox2, "Edit3"};
    ui::TLabel Label7{GroupBox2, "Label7", "Номер страхового полиса"};
    ui::TEdit Edit4{GroupBox2, "Edit4"};
    ui::TLabel Label8{GroupBox2, "Label8", "Код льготы"};
    ui::TEdit Edit5{GroupBox2, "Edit5"};
    ui::TGroupBox GroupBox3{Panel1, "GroupBox3", "ФИО", ui::alTop};
    ui::TLabel Label9{GroupBox3, "Label9", "Фамилия"};
    ui::TEdit Edit7{GroupBox3, "Edit7"};
    ui::TLabel Label10{GroupBox3, "Label10", "Имя"};
    ui::TEdit Edit8{GroupBox3, "Edit8"};
    ui::TLabel Label11{GroupBox3, "Label11", "Отчество"};
    ui::TEdit Edit9{GroupBox3, "Edit9"};
    ui::TLabel Label12{GroupBox3, "Label12", "Пол"};
    ui::TComboBox ComboBox1{GroupBox3, "ComboBox1"};
    ui::TGroupBox GroupBox4{Panel1, "GroupBox4", "Дата рождения", ui::alTop};
    ui::TToolBar ToolBar3{GroupBox4, "ToolBar3", ui::alTop, 30};
    ui::TToolButton ToolButton7{ToolBar3, "ToolButton7", "Календарь"};
    ui::TMaskEdit MaskEdit1{GroupBox4, "MaskEdit1", "!99/99/00;1;_"};

    // The two addresses.
    ui::TPanel Panel2{TabSheet1, "Panel2", ui::alLeft, 360};
    ui::TGroupBox GroupBox5{Panel2, "GroupBox5", "Адрес постоянного места жительства", ui::alTop};
    ui::TLabel Label13{GroupBox5, "Label13", "область"};
    ui::TEdit Edit10{GroupBox5, "Edit10"};
    ui::TLabel Label14{GroupBox5, "Label14", "район"};
    ui::TEdit Edit11{GroupBox5, "Edit11"};
    ui::TLabel Label15{GroupBox5, "Label15", "населенный пункт"};
    ui::TEdit Edit12{GroupBox5, "Edit12"};
    ui::TLabel Label16{GroupBox5, "Label16", "улица"};
    ui::TEdit Edit13{GroupBox5, "Edit13"};
    ui::TLabel Label17{GroupBox5, "Label17", "дом"};
    ui::TEdit Edit14{GroupBox5, "Edit14"};
    ui::TLabel Label18{GroupBox5, "Label18", "корпус"};
    ui::TEdit Edit15{GroupBox5, "Edit15"};
    ui::TLabel Label19{GroupBox5, "Label19", "квартира"};
    ui::TEdit Edit16{GroupBox5, "Edit16"};
    ui::TGroupBox GroupBox6{Panel2, "GroupBox6", "Адрес регистрации по месту пребывания", ui::alTop};
    ui::TLabel Label20{GroupBox6, "Label20", "область"};
    ui::TEdit Edit17{GroupBox6, "Edit17"};
    ui::TLabel Label21{GroupBox6, "Label21", "район"};
    ui::TEdit Edit18{GroupBox6, "Edit18"};
    ui::TLabel Label22{GroupBox6, "Label22", "населенный пункт"};
    ui::TEdit Edit22{GroupBox6, "Edit22"};
    ui::TLabel Label23{GroupBox6, "Label23", "улица"};
    ui::TEdit Edit23{GroupBox6, "Edit23"};
    ui::TLabel Label24{GroupBox6, "Label24", "дом"};
    ui::TEdit Edit24{GroupBox6, "Edit24"};
    ui::TLabel Label25{GroupBox6, "Label25", "корпус"};
    ui::TEdit Edit25{GroupBox6, "Edit25"};
    ui::TLabel Label26{GroupBox6, "Label26", "квартира"};
    ui::TEdit Edit26{GroupBox6, "Edit26"};

    // Benefit document, work, telephones, disability.
    ui::TPanel Panel3{TabSheet1, "Panel3", ui::alClient};
    ui::TGroupBox GroupBox7{Panel3, "GroupBox7", "Документ удостоверяющий право на льготное обеспечение",
                            ui::alTop};
    ui::TToolBar ToolBar4{GroupBox7, "ToolBar4", ui::alTop, 30};
    ui::TToolButton ToolButton17{ToolBar4, "ToolButton17", "Календарь"};
    ui::TLabel Label27{GroupBox7, "Label27", "наименование"};
    ui::TEdit Edit29{GroupBox7, "Edit29"};
    ui::TLabel Label28{GroupBox7, "Label28", "номер"};
    ui::TEdit Edit31{GroupBox7, "Edit31"};
    ui::TLabel Label29{GroupBox7, "Label29", "серия"};
    ui::TEdit Edit30{GroupBox7, "Edit30"};
    ui::TLabel Label30{GroupBox7, "Label30", "дата выдачи"};
    ui::TMaskEdit MaskEdit2{GroupBox7, "MaskEdit2", "!99/99/00;1;_"};
    ui::TLabel Label31{GroupBox7, "Label31", "кем выдан"};
    ui::TEdit Edit32{GroupBox7, "Edit32"};
    ui::TGroupBox GroupBox8{Panel3, "GroupBox8", "Место работы", ui::alTop};
    ui::TLabel Label32{GroupBox8, "Label32", "наименование"};
    ui::TEdit Edit33{GroupBox8, "Edit33"};
    ui::TLabel Label33{GroupBox8, "Label33", "характер производства"};
    ui::TEdit Edit34{GroupBox8, "Edit34"};
    ui::TLabel Label34{GroupBox8, "Label34", "профессия"};
    ui::TEdit Edit20{GroupBox8, "Edit20"};
    ui::TLabel Label35{GroupBox8, "Label35", "должность"};
    ui::TEdit Edit35{GroupBox8, "Edit35"};
    ui::TLabel Label36{GroupBox8, "Label36", "иждивенец"};
    ui::TEdit Edit36{GroupBox8, "Edit36"};
    ui::TGroupBox GroupBox9{Panel3, "GroupBox9", "телефон", ui::alTop};
    ui::TLabel Label37{GroupBox9, "Label37", "домашний"};
    ui::TEdit Edit27{GroupBox9, "Edit27"};
    ui::TLabel Label38{GroupBox9, "Label38", "рабочий"};
    ui::TEdit Edit28{GroupBox9, "Edit28"};
    ui::TGroupBox GroupBox10{Panel3, "GroupBox10", "Инвалидность", ui::alTop};
    ui::TCheckBox CheckBox1{GroupBox10, "CheckBox1", "Инвалид"};
    ui::TLabel Label39{GroupBox10, "Label39", "группа"};
    ui::TComboBox ComboBox52{GroupBox10, "ComboBox52"};

    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction ActLoadMedcart{ActionList1, "ActLoadMedcart"};
    ui::TAction ActLoadMedcart_New{ActionList1, "ActLoadMedcart_New"};
    ui::TAction ActSaveMedcart{ActionList1, "ActSaveMedcart"};
    ui::TAction Act_Save_Medcart_new{ActionList1, "Act_Save_Medcart_new"};

    // The 45 fields from the controls and the four windows' lists.
    sys::TStringList BuildRecord() const;
    // The controls and the lists of TForm3, TForm6 and TForm7 from the
    // fields of a record (padded to 45).
    void ShowRecord(const sys::TStringList& fields);

    void ToolButton4Click();  // "Вставить"
    void ToolButton6Click();  // the institution lines of the settings
    // One new card per line of the column files in <ProgramFolder>\dbf.
    void ToolButton5Click();

private:
    void FormCreate();
    void ActLoadMedcartExecute();
    void ActLoadMedcartNewExecute();
    void ActSaveMedcartExecute();
    void ActSaveMedcartNewExecute();
    // "Вставить" of a new card: written into the box and entered into the patients.
    void EnterNewCard();
    TStoredMaskText birth_, benefitDate_;
};

extern TForm2* Form2;

// <ProgramFolder>\Box\0, where a new card is made.
std::string NewCardFolder();
// <ProgramFolder>\new_ak\0, the template of a new card.
std::string NewCardTemplateFolder();
// Every file a card keeps that the folder lacks, empty: the diseases, the
// statistics lines (ambcart2.txt, every line empty) and the 44 index files.
void AddMissingCardFiles(const std::string& cardFolder);

}  // namespace wardbook
