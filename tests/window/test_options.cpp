#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <functional>
#include <set>

#include "canvas.h"
#include "diagrambuilder.h"
#include "dialogprompts.h"
#include "form1.h"
#include "frmoptions.h"
#include "settingsstore.h"

namespace {

template <typename T>
T* child(QWidget& window, const QString& name) {
    T* found = window.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

// The options window over a diagram drawn through the editor, with a settings store on a private
// file and the main-window hooks counted.
class OptionsTest : public ::testing::Test {
protected:
    std::unique_ptr<frmOptions> open() {
        OptionsWindowHooks hooks;
        hooks.coloursApplied = [this] { ++coloursApplied; };
        hooks.convertEnabled = [this](bool on) { convertEnabled.push_back(on); };
        return std::make_unique<frmOptions>(b.editor, store, hooks);
    }
    // A control of the window, with its page brought to the front: the others take no input.
    template <typename T>
    T* onPage(frmOptions& w, const char* name) {
        T* control = child<T>(w, QLatin1String(name));
        for (int n = 0; control && n < 4; ++n)
            if (child<QWidget>(w, QStringLiteral("picOptions_%1").arg(n))->isAncestorOf(control))
                w.selectTab(n);
        return control;
    }
    QRadioButton* option(frmOptions& w, const char* name) { return onPage<QRadioButton>(w, name); }
    QLineEdit* box(frmOptions& w, const char* name) { return onPage<QLineEdit>(w, name); }
    const Connector& con(int k) const { return b.d.connector(k); }
    QString caption(int k) const { return b.d.connector(k).MN.Caption; }

    QTemporaryDir dir;
    DiagramBuilder b;
    SettingsStore store{b.prompts, dir.filePath(QStringLiteral("Quillo.conf"))};
    int coloursApplied = 0;
    std::vector<bool> convertEnabled;
};

// ---- Opening ----

TEST_F(OptionsTest, OpensOnTheFirstTabWithTheSettingsInForce) {
    ProgramSettings& s = b.d.settings;
    s.PresentStyle = 0;
    s.MNPosition = 0;
    s.FKPK = 1;
    s.DoubleLineWidth = 3;
    s.WindowBackColor = 0xEEEEEE;
    Element& tmpl = b.d.element(0);
    tmpl.RecWidth = 4;
    tmpl.EllWidth = 6;
    tmpl.DiaWidth = 7;
    auto w = open();

    EXPECT_EQ(w->windowTitle(), "選項");
    auto* tabs = child<QTabBar>(*w, "tbsOptions");
    ASSERT_EQ(tabs->count(), 4);
    const char* captions[] = {"一般", "顏色", "間距", "其它"};
    const char* keys[] = {"Group1", "Group2", "Group3", ""};
    const char* tips[] = {"設定處理模式", "設定顏色選項", "設定間距", "其它設定"};
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(tabs->tabText(n), QString::fromUtf8(captions[n]));
        EXPECT_EQ(tabs->tabData(n).toString(), QString::fromUtf8(keys[n]));
        EXPECT_EQ(tabs->tabToolTip(n), QString::fromUtf8(tips[n]));
    }
    EXPECT_EQ(w->currentTab(), 0);
    EXPECT_TRUE(child<QWidget>(*w, "picOptions_0")->isEnabled());
    EXPECT_FALSE(child<QWidget>(*w, "picOptions_3")->isEnabled());

    EXPECT_TRUE(option(*w, "Option1")->isChecked()) << "textbook mode";
    EXPECT_FALSE(option(*w, "Option2")->isChecked());
    EXPECT_TRUE(option(*w, "Option3_0")->isChecked()) << "labels near the entity";
    EXPECT_TRUE(option(*w, "Option4_1")->isChecked()) << "elbowed arrows";
    EXPECT_EQ(box(*w, "TDoubleLineWidth")->text(), "3");
    EXPECT_EQ(box(*w, "TRecWidth")->text(), "4");
    EXPECT_EQ(box(*w, "TEllWidth")->text(), "6");
    EXPECT_EQ(box(*w, "TDiaWidth")->text(), "7");
    const OleColor colours[] = {0xEEEEEE, s.CandidateColor, s.SelectedColor, s.AttLineColor,
                                s.RelLineColor};
    for (int i = 0; i < kSwatchCount; ++i) EXPECT_EQ(w->swatchColour(i), colours[i]) << i;
    EXPECT_FALSE(w->applyEnabled());

    EXPECT_EQ(child<QPushButton>(*w, "cmdOK")->text(), "確定");
    EXPECT_EQ(child<QPushButton>(*w, "cmdCancel")->text(), "取消");
    EXPECT_EQ(child<QPushButton>(*w, "cmdApply")->text(), "套用");
    EXPECT_EQ(option(*w, "Option2")->text(),
              "增強模式: 繪製ERD與自動產生關聯模式 (以 min, max 表示) (建議選項)");
    EXPECT_EQ(option(*w, "Option1")->text(), "課本模式: 僅用來繪製ERD (表示法與課本相同)");
}

TEST_F(OptionsTest, AnyEditEnablesApply) {
    const std::vector<std::function<void(frmOptions&)>> edits = {
        [this](frmOptions& w) { option(w, "Option1")->click(); },
        [this](frmOptions& w) { option(w, "Option3_1")->click(); },
        [this](frmOptions& w) { option(w, "Option4_0")->click(); },
        [this](frmOptions& w) { box(w, "TRecWidth")->setText("6"); },
        [this](frmOptions& w) { box(w, "TDoubleLineWidth")->setText("2"); },
        [](frmOptions& w) { w.swatchClicked(SwatchCandidate); },  // even when cancelled
    };
    for (size_t n = 0; n < edits.size(); ++n) {
        auto w = open();
        ASSERT_FALSE(w->applyEnabled());
        edits[n](*w);
        EXPECT_TRUE(w->applyEnabled()) << "edit " << n;
    }
}

// ---- Processing mode ----

TEST_F(OptionsTest, ModeSwitchesBothWaysTwiceInOneOpening) {
    b.d.settings.PresentStyle = 0;
    const int e1 = b.entity("Student");
    const int r = b.relationship("Takes");
    const int e2 = b.entity("Course");
    const auto [doubled, single] = b.binary(e1, r, e2);
    const int a = b.attribute(e1, "Name");
    b.setParticipation(doubled, "N");
    b.setParticipation(single, "N");
    b.d.connector(doubled).Line2.Visible = true;
    const int attributeConnector = b.connector(e1, a);

    auto w = open();
    for (int round = 0; round < 2; ++round) {
        option(*w, "Option2")->click();
        w->apply();
        EXPECT_EQ(b.d.settings.PresentStyle, 1);
        EXPECT_EQ(caption(doubled), "1,N") << round;
        EXPECT_EQ(caption(single), "0,N") << round;
        EXPECT_FALSE(con(doubled).Line2.Visible) << "only identification is doubled";
        EXPECT_FALSE(con(single).Line2.Visible);

        option(*w, "Option1")->click();
        w->apply();
        EXPECT_EQ(b.d.settings.PresentStyle, 0);
        EXPECT_EQ(caption(doubled), "N") << round;
        EXPECT_EQ(caption(single), "N") << round;
        EXPECT_TRUE(con(doubled).Line2.Visible) << round;
        EXPECT_FALSE(con(single).Line2.Visible) << round;
    }
    // The second line was laid out beside the main line (the two elements stand side by side,
    // so it runs DoubleLineWidth below or above it), and the label moved to its end at the
    // relationship.
    const Connector& c = con(doubled);
    EXPECT_EQ(c.Line2.X1, c.Line1.X1);
    EXPECT_EQ(c.Line2.X2, c.Line1.X2);
    EXPECT_EQ(std::abs(c.Line2.Y1 - c.Line1.Y1), float(b.d.settings.DoubleLineWidth));
    EXPECT_EQ(c.Line2.Y2 - c.Line1.Y2, c.Line2.Y1 - c.Line1.Y1);
    EXPECT_TRUE(c.MN.Left == c.Line2.X2 || c.MN.Left == c.Line2.X2 - c.MN.Width) << c.MN.Left;
    EXPECT_TRUE(c.MN.Top == c.Line2.Y2 || c.MN.Top == c.Line2.Y2 - c.MN.Height) << c.MN.Top;

    EXPECT_EQ(caption(attributeConnector), "") << "attribute connectors carry no participation";
    EXPECT_EQ(convertEnabled, std::vector<bool>({true, false, true, false}));
}

TEST_F(OptionsTest, NothingConvertsWhenTheModeStaysAndNoParticipationIsInvented) {
    const int e1 = b.entity("A");
    const int r = b.relationship("R");
    const int e2 = b.entity("B");
    const auto [given, empty] = b.binary(e1, r, e2);
    b.setParticipation(given, "1,N");

    auto w = open();
    w->swatchClicked(SwatchWindowBack);
    b.prompts.answerColour(0xDDDDDD);
    w->swatchClicked(SwatchWindowBack);
    w->apply();
    EXPECT_EQ(caption(given), "1,N") << "the mode did not change";
    EXPECT_FALSE(con(given).Line2.Visible);

    option(*w, "Option1")->click();
    w->apply();
    EXPECT_EQ(caption(given), "N");
    EXPECT_TRUE(con(given).Line2.Visible);
    EXPECT_EQ(caption(empty), "");
    option(*w, "Option2")->click();
    w->apply();
    EXPECT_EQ(caption(empty), "") << "not \"0,\": no participation was given";
    EXPECT_EQ(caption(given), "1,N");
}

TEST_F(OptionsTest, WeakEntitiesStayDoubledAndOwnersSingleAcrossModes) {
    const int owner = b.entity("Building");
    const int r = b.relationship("Has");
    const int weak = b.entity("Room");
    const auto [ownerLink, weakLink] = b.binary(owner, r, weak);
    b.makeWeak(weak, r);
    ASSERT_TRUE(con(weakLink).Line2.Visible);
    b.setParticipation(ownerLink, "1,1");
    b.setParticipation(weakLink, "1,N");

    auto w = open();
    option(*w, "Option1")->click();
    w->apply();
    EXPECT_EQ(caption(ownerLink), "1");
    EXPECT_TRUE(con(ownerLink).Line2.Visible) << "total participation in textbook notation";
    EXPECT_EQ(caption(weakLink), "N");
    EXPECT_TRUE(con(weakLink).Line2.Visible);

    option(*w, "Option2")->click();
    w->apply();
    EXPECT_EQ(caption(ownerLink), "1,1");
    EXPECT_FALSE(con(ownerLink).Line2.Visible) << "an owner's link is no identifying link";
    EXPECT_EQ(caption(weakLink), "1,N");
    EXPECT_TRUE(con(weakLink).Line2.Visible);
}

TEST_F(OptionsTest, RecursivePairConvertsWithDottedSecondLines) {
    b.d.settings.PresentStyle = 1;
    const int e = b.entity("Employee");
    const int r = b.relationship("Manages");
    const auto [k1, k2] = b.recursive(e, r);
    b.setParticipation(k1, "1,1");
    b.setParticipation(k2, "0,N");
    auto w = open();
    option(*w, "Option1")->click();
    w->apply();
    EXPECT_TRUE(con(k1).Line2.Visible);
    EXPECT_EQ(con(k1).Line2.BorderStyle, kLineDotted);
    EXPECT_FALSE(con(k2).Line2.Visible);
    // Laid out beside the main line: each end moved DoubleLineWidth along its element's side.
    const Connector& c = con(k1);
    const float width = float(b.d.settings.DoubleLineWidth);
    EXPECT_EQ(std::abs(c.Line2.X1 - c.Line1.X1) + std::abs(c.Line2.Y1 - c.Line1.Y1), width);
    EXPECT_EQ(std::abs(c.Line2.X2 - c.Line1.X2) + std::abs(c.Line2.Y2 - c.Line1.Y2), width);
}

// ---- Label position and arrows ----

TEST_F(OptionsTest, LabelPositionLaysEveryConnectorOutAgain) {
    const int e1 = b.entity("A");
    const int r = b.relationship("R");
    const int e2 = b.entity("B");
    const auto [k1, k2] = b.binary(e1, r, e2);
    b.setParticipation(k1, "0,N");
    b.setParticipation(k2, "1,N");
    b.editor.layoutConnector(k1);
    b.editor.layoutConnector(k2);
    // Side by side at one height: the label sits left of the relationship's end of the line.
    EXPECT_FLOAT_EQ(con(k1).MN.Left, con(k1).Line1.X2 - con(k1).MN.Width);

    auto w = open();
    option(*w, "Option3_0")->click();
    option(*w, "Option4_0")->click();
    w->apply();
    EXPECT_EQ(b.d.settings.MNPosition, 0);
    EXPECT_EQ(b.d.settings.FKPK, 0);
    // Now at the entities' ends: right of the left entity, left of the right one.
    EXPECT_FLOAT_EQ(con(k1).MN.Left, con(k1).Line1.X1);
    EXPECT_FLOAT_EQ(con(k2).MN.Left, con(k2).Line1.X1 - con(k2).MN.Width);

    option(*w, "Option3_1")->click();
    option(*w, "Option4_1")->click();
    w->apply();
    EXPECT_EQ(b.d.settings.MNPosition, 1);
    EXPECT_EQ(b.d.settings.FKPK, 1);
    option(*w, "Option4_2")->click();
    w->apply();
    EXPECT_EQ(b.d.settings.FKPK, 2);
    EXPECT_TRUE(option(*open(), "Option4_2")->isChecked()) << "shown again";
    EXPECT_FLOAT_EQ(con(k1).MN.Left, con(k1).Line1.X2 - con(k1).MN.Width);
}

// ---- Colours ----

struct Refusal {
    int swatch;
    OleColor (*colour)(const ProgramSettings&);
    const char* message;
};

class SwatchRefusalTest : public OptionsTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(SwatchRefusalTest, RefusesAColourInUseAndKeepsTheSwatch) {
    const Refusal& p = GetParam();
    auto w = open();
    const OleColor before = w->swatchColour(p.swatch);
    b.prompts.answerColour(p.colour(b.d.settings));
    w->swatchClicked(p.swatch);
    ASSERT_EQ(b.prompts.colourRequests, std::vector<OleColor>({before}))
        << "the chooser opens on the swatch's colour";
    EXPECT_EQ(b.prompts.messages, QStringList({QString::fromUtf8(p.message)}));
    EXPECT_EQ(w->swatchColour(p.swatch), before);
}

OleColor selected(const ProgramSettings& s) {
    return s.SelectedColor;
}
OleColor candidate(const ProgramSettings& s) {
    return s.CandidateColor;
}
OleColor attLine(const ProgramSettings& s) {
    return s.AttLineColor;
}
OleColor relLine(const ProgramSettings& s) {
    return s.RelLineColor;
}
OleColor background(const ProgramSettings& s) {
    return s.WindowBackColor;
}

INSTANTIATE_TEST_SUITE_P(
    Colours, SwatchRefusalTest,
    ::testing::Values(
        Refusal{SwatchCandidate, selected, "您所選的顏色是已選取元素的顏色, 請勿重覆"},
        Refusal{SwatchSelected, candidate, "您所選的顏色是候選元素的顏色, 請勿重覆"},
        Refusal{SwatchAttLine, relLine, "您所選的顏色是關聯的線條顏色, 請勿重覆"},
        Refusal{SwatchRelLine, attLine, "您所選的顏色是屬性的線條顏色, 請勿重覆"},
        // Beyond the single partner: all four differ, and highlights differ from the background.
        Refusal{SwatchCandidate, relLine, "您所選的顏色是關聯的線條顏色, 請勿重覆"},
        Refusal{SwatchAttLine, candidate, "您所選的顏色是候選元素的顏色, 請勿重覆"},
        Refusal{SwatchRelLine, selected, "您所選的顏色是已選取元素的顏色, 請勿重覆"},
        Refusal{SwatchWindowBack, selected, "您所選的顏色是已選取元素的顏色, 請勿重覆"},
        Refusal{SwatchWindowBack, candidate, "您所選的顏色是候選元素的顏色, 請勿重覆"},
        Refusal{SwatchCandidate, background, "您所選的顏色是Application底色, 請勿重覆"},
        Refusal{SwatchSelected, background, "您所選的顏色是Application底色, 請勿重覆"}));

TEST_F(OptionsTest, TwoSwatchesCannotTakeTheSameColourInOneOpening) {
    auto w = open();
    const OleColor green = 0x00C000;
    b.prompts.answerColour(green);
    w->swatchClicked(SwatchAttLine);
    EXPECT_EQ(w->swatchColour(SwatchAttLine), green);
    EXPECT_TRUE(b.prompts.messages.isEmpty());

    for (const int s : {SwatchRelLine, SwatchCandidate, SwatchSelected}) {
        b.prompts.messages.clear();
        b.prompts.answerColour(green);
        w->swatchClicked(s);
        EXPECT_EQ(b.prompts.messages, QStringList({"您所選的顏色是屬性的線條顏色, 請勿重覆"})) << s;
        EXPECT_NE(w->swatchColour(s), green) << s;
    }
    // The old attribute colour is still in force until Apply, so it stays taken too.
    b.prompts.messages.clear();
    b.prompts.answerColour(b.d.settings.AttLineColor);
    w->swatchClicked(SwatchRelLine);
    EXPECT_EQ(b.prompts.messages, QStringList({"您所選的顏色是屬性的線條顏色, 請勿重覆"}));

    w->apply();
    const auto& s = b.d.settings;
    const std::set<OleColor> four = {s.CandidateColor, s.SelectedColor, s.AttLineColor,
                                     s.RelLineColor};
    EXPECT_EQ(four.size(), 4u);
}

TEST_F(OptionsTest, AHighlightColourMayNotBeAnElementsOwnColour) {
    const int e = b.entity("Painted");
    b.d.element(e).BackColor = 0x336699;
    auto w = open();
    b.prompts.answerColour(0x336699);
    w->swatchClicked(SwatchCandidate);
    EXPECT_EQ(b.prompts.messages, QStringList({"您所選的顏色是元素 Painted 的顏色, 請勿重覆"}));
    EXPECT_EQ(w->swatchColour(SwatchCandidate), b.d.settings.CandidateColor);
}

TEST_F(OptionsTest, CancelledChooserKeepsTheSwatch) {
    auto w = open();
    b.prompts.answerColour(std::nullopt);
    w->swatchClicked(SwatchRelLine);
    EXPECT_EQ(w->swatchColour(SwatchRelLine), b.d.settings.RelLineColor);
    EXPECT_TRUE(b.prompts.messages.isEmpty());
}

TEST_F(OptionsTest, AppliedColoursRecolourConnectorsTemplatesAndHighlights) {
    const int e1 = b.entity("A");
    const int r = b.relationship("R");
    const int e2 = b.entity("B");
    const auto [k1, k2] = b.binary(e1, r, e2);
    const int a = b.attribute(e1, "Name");
    const int attributeLink = b.connector(e1, a);
    b.d.connector(k1).Line2.Visible = true;
    // A connect mode is running: the entities are candidates.
    b.editor.toolbarButton("AttLine");
    ASSERT_EQ(b.d.view.highlights.of(e1), Highlight::Candidate);
    const OleColor ownColour = b.d.element(e1).BackColor;

    auto w = open();
    const OleColor background = 0xF8F8F8, candidate = 0x0080FF, selected = 0x008000,
                   attLine = 0x808000, relLine = 0x800080;
    const std::pair<int, OleColor> choices[] = {{SwatchWindowBack, background},
                                                {SwatchCandidate, candidate},
                                                {SwatchSelected, selected},
                                                {SwatchAttLine, attLine},
                                                {SwatchRelLine, relLine}};
    for (const auto& [s, colour] : choices) {
        b.prompts.answerColour(colour);
        w->swatchClicked(s);
    }
    ASSERT_TRUE(b.prompts.messages.isEmpty()) << b.prompts.messages.join('|').toStdString();
    w->apply();

    const ProgramSettings& s = b.d.settings;
    EXPECT_EQ(s.WindowBackColor, background);
    EXPECT_EQ(s.CandidateColor, candidate);
    EXPECT_EQ(s.SelectedColor, selected);
    EXPECT_EQ(s.AttLineColor, attLine);
    EXPECT_EQ(s.RelLineColor, relLine);
    EXPECT_EQ(coloursApplied, 1);
    for (int k : {k1, k2}) {
        EXPECT_EQ(con(k).Line1.BorderColor, relLine) << k;
        EXPECT_EQ(con(k).Line2.BorderColor, relLine) << k;
    }
    EXPECT_EQ(con(attributeLink).Line1.BorderColor, attLine);
    EXPECT_EQ(con(0).Line1.BorderColor, relLine) << "new connectors are drawn in the new colour";
    EXPECT_EQ(con(0).Line2.BorderColor, relLine);
    EXPECT_EQ(b.d.shownColour(e1), candidate) << "still shown as a candidate";
    EXPECT_EQ(b.d.element(e1).BackColor, ownColour);

    // The running mode still works with the new colours, and gives the own colour back.
    b.click(e1);
    EXPECT_EQ(b.d.shownColour(e1), selected);
    b.editor.cancel();
    EXPECT_EQ(b.d.shownColour(e1), ownColour);

    const int e3 = b.entity("C");
    EXPECT_EQ(b.d.element(e3).BackColor, background) << "new elements take the background";
    const auto [k3, k4] = b.binary(e3, r, e2);
    EXPECT_EQ(con(k3).Line1.BorderColor, relLine);
    EXPECT_TRUE(b.d.isRelationshipConnector(k4));
}

// ---- Insets ----

struct InsetCase {
    const char* box;
    const char* typed;
    const char* message;  // nullptr: taken
    int expected;
};

class InsetTest : public OptionsTest, public ::testing::WithParamInterface<InsetCase> {
protected:
    int valueOf(const char* boxName) {
        const Element& tmpl = b.d.element(0);
        const QLatin1String name(boxName);
        if (name == QLatin1String("TDiaWidth")) return tmpl.DiaWidth;
        if (name == QLatin1String("TEllWidth")) return tmpl.EllWidth;
        if (name == QLatin1String("TRecWidth")) return tmpl.RecWidth;
        return b.d.settings.DoubleLineWidth;
    }
};

TEST_P(InsetTest, TakesUpToEightAndRefusesTheRestWithItsOwnMessage) {
    const InsetCase& p = GetParam();
    auto w = open();
    const int before = valueOf(p.box);
    box(*w, p.box)->setText(QString::fromUtf8(p.typed));
    // Another box changes too: a refusal leaves it applied.
    const char* other =
        QLatin1String(p.box) == QLatin1String("TRecWidth") ? "TEllWidth" : "TRecWidth";
    box(*w, other)->setText("2");
    w->apply();
    if (p.message) {
        EXPECT_EQ(b.prompts.messages, QStringList({QString::fromUtf8(p.message)}));
        EXPECT_EQ(valueOf(p.box), before);
    } else {
        EXPECT_TRUE(b.prompts.messages.isEmpty());
        EXPECT_EQ(valueOf(p.box), p.expected);
    }
    EXPECT_EQ(valueOf(other), 2);
    EXPECT_FALSE(w->applyEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Insets, InsetTest,
    ::testing::Values(InsetCase{"TDiaWidth", "8", nullptr, 8},
                      InsetCase{"TDiaWidth", "9", "菱形雙線間距不得超過8", 0},
                      InsetCase{"TEllWidth", "8", nullptr, 8},
                      InsetCase{"TEllWidth", "9", "橢圓雙線間距不得超過8", 0},
                      InsetCase{"TRecWidth", "8", nullptr, 8},
                      InsetCase{"TRecWidth", "9", "矩形雙線間距不得超過8", 0},
                      InsetCase{"TDoubleLineWidth", "8", nullptr, 8},
                      InsetCase{"TDoubleLineWidth", "9", "雙直線間距不得超過8", 0},
                      InsetCase{"TDoubleLineWidth", "0", nullptr, 0},
                      InsetCase{"TDiaWidth", " 3 ", nullptr, 3},
                      InsetCase{"TEllWidth", "2.5", nullptr, 2},
                      InsetCase{"TDiaWidth", "8.5", "菱形雙線間距不得超過8", 0},
                      InsetCase{"TDiaWidth", "abc", "菱形雙線間距必須是數字", 0},
                      InsetCase{"TEllWidth", "", "橢圓雙線間距必須是數字", 0},
                      InsetCase{"TRecWidth", "5x", "矩形雙線間距必須是數字", 0},
                      InsetCase{"TDoubleLineWidth", "-1", "雙直線間距不得小於0", 0},
                      InsetCase{"TDoubleLineWidth", "-99999999999", "雙直線間距不得小於0", 0}));

TEST_F(OptionsTest, RefusalsComeInTheirOrderAndDrawnElementsKeepTheirInsets) {
    const int e = b.entity("Kept");
    const qint32 drawn = b.d.element(e).RecWidth;
    auto w = open();
    for (const char* name : {"TDoubleLineWidth", "TRecWidth", "TEllWidth", "TDiaWidth"})
        box(*w, name)->setText("12");
    w->apply();
    EXPECT_EQ(b.prompts.messages, QStringList({"菱形雙線間距不得超過8", "橢圓雙線間距不得超過8",
                                               "矩形雙線間距不得超過8", "雙直線間距不得超過8"}));
    box(*w, "TRecWidth")->setText("1");
    w->apply();
    EXPECT_EQ(b.d.element(0).RecWidth, 1);
    EXPECT_EQ(b.d.element(e).RecWidth, drawn) << "until Repaint";
    b.editor.repaintElements();
    EXPECT_EQ(b.d.element(e).RecWidth, 1);
}

// ---- Buttons and tabs ----

TEST_F(OptionsTest, OkAppliesPendingChangesAndCancelDoesNot) {
    {
        auto w = open();
        w->show();
        option(*w, "Option4_0")->click();
        w->cancel();
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(b.d.settings.FKPK, 2) << "routed, as before";
    }
    {
        auto w = open();
        w->show();
        option(*w, "Option4_0")->click();
        w->apply();
        option(*w, "Option3_0")->click();
        w->cancel();
        EXPECT_EQ(b.d.settings.FKPK, 0) << "applied changes stay";
        EXPECT_EQ(b.d.settings.MNPosition, 1);
    }
    {
        auto w = open();
        w->show();
        option(*w, "Option3_0")->click();
        child<QPushButton>(*w, "cmdOK")->click();
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(b.d.settings.MNPosition, 0);
    }
    {
        const size_t applied = convertEnabled.size();
        auto w = open();
        w->show();
        child<QPushButton>(*w, "cmdOK")->click();
        EXPECT_EQ(convertEnabled.size(), applied) << "nothing to apply";
    }
}

TEST_F(OptionsTest, TabsShowOnePageAndCtrlTabWrapsAround) {
    auto w = open();
    w->show();
    auto* tabs = child<QTabBar>(*w, "tbsOptions");
    auto* pages = w->findChild<QStackedWidget*>();
    ASSERT_NE(pages, nullptr);
    w->selectTab(3);
    EXPECT_EQ(tabs->currentIndex(), 3);
    EXPECT_EQ(pages->currentWidget()->objectName(), "picOptions_3");
    for (int n = 0; n < 3; ++n)
        EXPECT_FALSE(child<QWidget>(*w, QStringLiteral("picOptions_%1").arg(n))->isEnabled());

    // Ctrl+Tab on a control of the last page: the first page.
    QLineEdit* dataSource = child<QLineEdit>(*w, "txtDataSource");
    QKeyEvent ctrlTab(QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier);
    QApplication::sendEvent(dataSource, &ctrlTab);
    EXPECT_EQ(w->currentTab(), 0);
    EXPECT_TRUE(child<QWidget>(*w, "picOptions_0")->isEnabled());
    for (int expected : {1, 2, 3, 0}) {
        QKeyEvent again(QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier);
        QApplication::sendEvent(w.get(), &again);
        EXPECT_EQ(w->currentTab(), expected);
    }
    tabs->setCurrentIndex(2);
    EXPECT_EQ(pages->currentWidget()->objectName(), "picOptions_2");
}

// ---- Store connection ----

TEST_F(OptionsTest, ConnectionFieldsShowTheStoreAndApplyAChange) {
    store.setStoreConnection("postgresql://teacher:s%40cret@db.school:5433/erd");
    auto w = open();
    auto* provider = child<QComboBox>(*w, "cboProvider");
    auto* dataSource = child<QLineEdit>(*w, "txtDataSource");
    auto* user = child<QLineEdit>(*w, "txtUserID");
    auto* password = child<QLineEdit>(*w, "txtPassword");
    EXPECT_EQ(provider->currentText(), "PostgreSQL");
    EXPECT_EQ(dataSource->text(), "db.school:5433/erd");
    EXPECT_EQ(user->text(), "teacher");
    EXPECT_EQ(password->text(), "s@cret");
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);

    // Applying something else leaves the connection as it is written.
    option(*w, "Option4_0")->click();
    w->apply();
    EXPECT_EQ(store.storeConnection(), "postgresql://teacher:s%40cret@db.school:5433/erd");

    dataSource->setText("db.school");
    EXPECT_TRUE(w->applyEnabled());
    w->apply();
    EXPECT_EQ(b.prompts.messages,
              QStringList({"PostgreSQL 的 Data Source 應寫成 主機[:埠]/資料庫名稱"}));
    EXPECT_EQ(store.storeConnection(), "postgresql://teacher:s%40cret@db.school:5433/erd");

    dataSource->setText("db.school/erd2");
    w->apply();
    EXPECT_EQ(store.storeConnection(), "postgresql://teacher:s%40cret@db.school/erd2");

    provider->setCurrentIndex(provider->findText("SQLite"));
    EXPECT_FALSE(user->isEnabled());
    dataSource->clear();
    w->apply();
    EXPECT_EQ(store.storeConnection(), "") << "the default database file";
}

TEST_F(OptionsTest, DefaultConnectionShowsTheDefaultFile) {
    auto w = open();
    EXPECT_EQ(child<QComboBox>(*w, "cboProvider")->currentText(), "SQLite");
    auto* dataSource = child<QLineEdit>(*w, "txtDataSource");
    EXPECT_EQ(dataSource->text(), defaultDatabaseFile());
    EXPECT_TRUE(defaultDatabaseFile().endsWith("/ERD.db"));
    EXPECT_FALSE(child<QLineEdit>(*w, "txtPassword")->isEnabled());

    // Applying other options writes no connection: the default stays the default.
    option(*w, "Option4_0")->click();
    w->apply();
    EXPECT_EQ(store.storeConnection(), "");
    dataSource->setText("/srv/class/erd.db");
    w->apply();
    EXPECT_EQ(store.storeConnection(), "sqlite:/srv/class/erd.db");
}

// ---- From the main window ----

TEST(OptionsWindow, OpensOnceBesideTheMainWindowAndReachesIt) {
    QTemporaryDir dir;
    FakePrompts prompts;
    Workspace workspace(prompts);
    Form1 form(workspace);
    SettingsStore store(prompts, dir.filePath("Quillo.conf"));
    form.show();
    QObject::connect(&form, &Form1::optionsRequested, [&] { showOptionsWindow(form, store); });

    form.findChild<QAction*>("mnuSet")->trigger();
    auto* first = form.findChild<frmOptions*>();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isModal());
    EXPECT_TRUE(first->isWindow());
    form.findChild<QAction*>("mnuSet")->trigger();
    EXPECT_EQ(form.findChildren<frmOptions*>().size(), 1) << "one options window at a time";

    prompts.answerColour(0x00AA00);
    first->swatchClicked(SwatchSelected);
    first->findChild<QRadioButton*>("Option1")->click();
    first->apply();
    auto* legendSelected = form.findChild<QLabel*>("lblSelected");
    EXPECT_EQ(legendSelected->palette().color(QPalette::WindowText), QColor(0, 0xAA, 0));
    EXPECT_FALSE(form.findChild<QPushButton*>("Command4")->isEnabled());

    first->findChild<QPushButton*>("cmdOK")->click();
    EXPECT_FALSE(first->isVisible());
}

// The window of the modal dialog `open` brings up, which is then cancelled; nullptr when none
// came up.
QWidget* parentOfDialogFrom(const std::function<void()>& open) {
    bool seen = false;
    QPointer<QWidget> parent;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        seen = true;
        parent = dialog->parentWidget();
        poll.stop();
        dialog->reject();
    });
    poll.start();
    open();
    return seen ? parent.data() : nullptr;
}

TEST(OptionsWindow, StaysAboveTheMainWindowAndItsDialogsBelongToIt) {
    QTemporaryDir dir;
    DialogPrompts dialogs;
    Workspace workspace(dialogs);
    Form1 form(workspace);
    dialogs.setParentWindow(&form);  // as the application sets them up
    SettingsStore store(dialogs, dir.filePath("Quillo.conf"));
    form.show();
    frmOptions* options = showOptionsWindow(form, store);

    // A tool window of the main window: the window manager keeps it above its parent.
    EXPECT_EQ(options->windowType(), Qt::Tool);
    EXPECT_FALSE(options->isModal());
    ASSERT_NE(options->windowHandle(), nullptr);
    EXPECT_EQ(options->windowHandle()->transientParent(), form.windowHandle());

    const OleColor before = options->swatchColour(SwatchWindowBack);
    EXPECT_EQ(parentOfDialogFrom([&] { options->swatchClicked(SwatchWindowBack); }), options)
        << "the colour chooser";
    EXPECT_EQ(options->swatchColour(SwatchWindowBack), before);
    options->findChild<QLineEdit*>("TEllWidth")->setText("9");
    EXPECT_EQ(parentOfDialogFrom([&] { options->apply(); }), options) << "a refusal";
    EXPECT_EQ(dialogs.parentWindow(), &form) << "the main window's own dialogs stay over it";

    options->close();
    EXPECT_EQ(parentOfDialogFrom([&] { form.capture(); }), &form) << "nothing to capture";
}

TEST(OptionsWindow, ANewBackgroundShowsAroundEllipsesAndDiamondsOnScreenAndInTheCapture) {
    QTemporaryDir dir;
    FakePrompts prompts;
    Workspace workspace(prompts);
    Form1 form(workspace);
    SettingsStore store(prompts, dir.filePath("Quillo.conf"));
    form.show();
    const int attribute = form.editor().createElement(KindAttribute);
    const int relationship = form.editor().createElement(KindRelationship);
    const QColor own = toQColor(form.diagram().element(attribute).BackColor);

    frmOptions* options = showOptionsWindow(form, store);
    prompts.answerColour(0x00FFFF);
    options->swatchClicked(SwatchWindowBack);
    options->apply();
    options->close();
    QApplication::processEvents();
    const QColor yellow(255, 255, 0);

    for (const int i : {attribute, relationship}) {
        const QRect rect = form.canvas()->elementRect(i);
        ASSERT_FALSE(rect.isEmpty());
        const QPoint at = form.canvas()->mapTo(&form, rect.topLeft());
        const QImage shown =
            form.screen()
                ->grabWindow(form.winId(), at.x(), at.y(), rect.width(), rect.height())
                .toImage();
        EXPECT_EQ(QColor(shown.pixel(1, 1)), yellow) << i;
        EXPECT_EQ(QColor(shown.pixel(rect.width() - 2, rect.height() - 2)), yellow) << i;
        // Inside the outline the element keeps its own colour.
        EXPECT_EQ(QColor(shown.pixel(rect.width() / 2, rect.height() / 4)), own) << i;
    }
    const QImage picture = form.captureDiagram().toImage();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(QColor(picture.pixel(1, 1)), yellow);
    EXPECT_EQ(QColor(picture.pixel(picture.width() - 2, picture.height() - 2)), yellow);
}

}  // namespace
