// The installation settings file: what a hand-edited file gives.
#include <gtest/gtest.h>

#include <string>

#include "common/settings.h"

namespace {

// Each case parses its own text in memory, so no file or data root is needed.
TEST(InstallationSettings, HandEditedFile) {
    // Cases where a line must have no effect expect the default taken from here, so a changed
    // default text does not break them.
    const common::TInstallationSettings d = common::DefaultInstallationSettings();
    const struct {
        const char* name;
        std::string file;
        // A pointer to member lets one table check different fields; s.*(c.field) picks the field
        // out of the parsed result.
        std::string common::TInstallationSettings::*field;
        std::string expected;
    } cases[] = {
        {"plain line", "institution_name=Поликлиника № 2\r\n", &common::TInstallationSettings::InstitutionName,
         "Поликлиника № 2"},
        {"blanks around key and value, key in other case", "  Footer_1 =  Строка  \n",
         &common::TInstallationSettings::FooterText1, "Строка"},
        {"value holding '='", "maker_web_address=http://a.example/?x=1\n",
         &common::TInstallationSettings::MakerWebAddress, "http://a.example/?x=1"},
        {"empty value stays empty", "footer_2=\r\n", &common::TInstallationSettings::FooterText2, ""},
        {"last of two lines wins", "district=Первый\ndistrict=Второй\n", &common::TInstallationSettings::District,
         "Второй"},
        {"commented line is ignored", "#locality=Город\n;locality=Село\n", &common::TInstallationSettings::Locality,
         d.Locality},
        {"line without '=' is ignored", "institution_address\n", &common::TInstallationSettings::InstitutionAddress,
         d.InstitutionAddress},
        {"missing key keeps its default", "unknown=1\n", &common::TInstallationSettings::FooterText1, d.FooterText1},
        {"old Mac line ends", "footer_1=A\rfooter_2=B\r", &common::TInstallationSettings::FooterText2, "B"},
    };
    // Only the named field is compared. The '=' case shows that the first sign splits the line:
    // the key ends there and "?x=1" stays in the value.
    for (const auto& c : cases) {
        const common::TInstallationSettings s = common::ParseInstallationSettings(c.file);
        EXPECT_EQ(s.*(c.field), c.expected) << c.name;
    }
}

}  // namespace
