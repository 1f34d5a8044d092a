/*
 * Builds the studio dialog as one root object with a StudioDialog component and a box holding
 * three overlapping groups: the title page, the story view and the save notice. The builders
 * create the widgets and store references in the component, which holds the state and answers the
 * buttons. Buttons and fields reach it by method name through the root object, so those strings
 * must match its methods. ApplySettings then copies in the texts, the address template and the
 * codes, and the root is switched off until something opens it.
 */
#include "content/front_end/StudioDialogPanel.h"

#include "content/front_end/FrontEndSettings.h"
#include "content/front_end/FrontEndText.h"
#include "content/front_end/FrontEndWidgets.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/front_end/StudioDialog.h"

namespace bowhold::content {
namespace {

constexpr Vector2 kBox{960, 600};
constexpr Vector2 kPlotView{860, 430};
constexpr float kPlotHeight = 980;  // room for the three paragraphs at this size, either language

// Places a widget by its offset from the parent's centre, with y upwards, so in the 960 by 600 box
// x runs from -480 to 480 and y from -300 to 300.
Place At(Vector2 offset, Vector2 size) { return {kCentre, offset, size}; }

// Captions of this size keep the longer Portuguese words on one line.
Button* Small(Button* button, int fontSize) {
    // A button without a caption passes through unchanged. The button is returned so that the call
    // can wrap MakeCall and still be stored or asked for its object.
    if (Text* caption = button->GetComponentInChildren<Text>()) caption->fontSize = fontSize;
    return button;
}

void BuildTitle(GameObject* box, StudioDialog& dialog) {
    GameObject* self = dialog.gameObject();
    // A group as large as the box and centred on it, so offsets inside it read like offsets in the
    // box, and hiding this one object hides the whole title page.
    GameObject* title = MakeRect("objTittle", box, At({0, 0}, kBox));
    dialog.objTittle = title;
    MakeImage("Emblem", title, At({-330, 170}, {130, 130}), "front.emblem", Color::white());
    MakeLabel("Name", title, At({70, 205}, {640, 70}), "BOWHOLD", 60, kGold);
    MakeLabel("Subtitle", title, At({70, 150}, {640, 40}), Say(front::kStudioTitle), 28);
    // Left empty here; the component fills it through this reference, as it does the info line at
    // the foot of the page.
    dialog.textVersion = MakeLabel("textVersion", title, At({70, 110}, {640, 32}), "", 22);
    MakeLabel("Credits", title, At({70, 76}, {640, 30}), Say(front::kStudioCredits), 20, {0.85f, 0.85f, 0.9f, 1});
    // The argument true opens the story. The back button under the story sends false to the same
    // method.
    Small(MakeCall("showTextPlot", title, At({-270, -10}, {250, 72}), "ui.button_green", self, "showTextPlot", true,
                   Say(front::kReadStory)), 24);
    dialog.objButtonMore = Small(MakeCall("MyShowMore", title, At({0, -10}, {250, 72}), "ui.button_blue", self,
                                          "MyShowMore", {}, Say(front::kMore)), 24)->gameObject();
    Small(MakeCall("setShowToolsCode", title, At({270, -10}, {250, 72}), "ui.button", self, "setShowToolsCode", {},
                   Say(front::kMagicWord)), 22);

    // The second row has its own parent so that it can be shown and hidden as one piece. Its
    // buttons are packed 5 apart: the first ends at -320 + 95 = -225 and the next starts at -110 -
    // 110 = -220. A wider button needs its neighbours moved.
    GameObject* less = MakeRect("objButtonLess", title, At({0, -105}, {880, 70}));
    dialog.objButtonLess = less;
    Small(MakeCall("myRateUs", less, At({-320, 0}, {190, 64}), "ui.button_green", self, "myRateUs", {}, Say(front::kRate)), 20);
    Small(MakeCall("myShare", less, At({-110, 0}, {220, 64}), "ui.button_green", self, "myShare", {}, Say(front::kShare)), 20);
    Small(MakeCall("MyShowMoreSaveMsg", less, At({120, 0}, {230, 64}), "ui.button_blue", self, "MyShowMoreSaveMsg", false,
                   Say(front::kSave)), 19);
    Small(MakeCall("MyShowLess", less, At({330, 0}, {180, 64}), "ui.button_red", self, "MyShowLess", {}, Say(front::kLess)), 20);

    // The field and its check button are separate children of the title page, so the component
    // gets a reference to each and has to switch them together.
    GameObject* input = MakeRect("objInputCode", title, At({-90, -190}, {380, 62}));
    dialog.objInputCode = input;
    InputField* word = MakeField("textInput", input, {kCentre, {0, 0}, {380, 62}}, 28);
    word->characterLimit = 24;
    // Reports on each change of the text, unlike the developer field, which reports when editing
    // ends.
    word->onValueChanged.AddCall(self, "OnValueChangedToCode");
    dialog.textInput = word;
    dialog.objButtonCode = MakeCall("MyLoadCode", title, At({220, -190}, {200, 62}), "ui.button_green", self, "MyLoadCode",
                                    {}, Say(front::kCheck))->gameObject();
    dialog.textInfo = MakeLabel("textInfo", title, At({0, -245}, {600, 40}), "", 28, kGold);
}

void BuildPlot(GameObject* box, StudioDialog& dialog) {
    GameObject* self = dialog.gameObject();
    // Covers y from -180 to 250 in the box, which leaves the back button, whose top edge is at
    // -211, clear below it. That button is a child of the box, so it does not scroll with the
    // text.
    GameObject* plot = MakeImage("objTextPlot", box, At({0, 35}, kPlotView), nullptr, {0.97f, 0.93f, 0.84f, 1})->gameObject();
    plot->GetComponent<Image>()->raycastTarget = true;  // drags anywhere in it scroll the story
    auto* scroll = plot->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    // Anchored and pivoted at the top, so the story opens at its first line. The content is 980
    // high in a view of 430, which leaves 550 to scroll; a longer text needs a larger kPlotHeight.
    GameObject* content = MakeRect("Content", plot, {kTop, {0, 0}, {kPlotView.x, kPlotHeight}, {0.5f, 1}});
    scroll->content = RectTransform::Of(*content);
    // Starts empty and is inset by 25 at either side and 20 at top and bottom. Both language
    // versions are stored in the component by ApplySettings.
    dialog.textPlot = MakeParagraph("textPlot", content, {kTop, {0, -20}, {kPlotView.x - 50, kPlotHeight - 40}, {0.5f, 1}},
                                    "", 24, kInkText);
    dialog.myScrollRect = scroll;
    dialog.objTextPlot = plot;
    dialog.objButtonBack = MakeCall("objButtonBack", box, At({0, -245}, {220, 68}), "ui.button_blue", self, "showTextPlot",
                                    false, Say(phrase::kBack))->gameObject();
}

// Must be built after the title page, because it lies over the lower half of it and later siblings
// are drawn on top.
void BuildSaveNotice(GameObject* box, StudioDialog& dialog) {
    GameObject* msg = MakeImage("objSaveMsg", box, At({0, -150}, {780, 230}), "ui.panel_light", Color::white())->gameObject();
    // The notice covers the second button row and the word field, so it has to take the presses on
    // its own face instead of leaving them to the widgets beneath.
    msg->GetComponent<Image>()->raycastTarget = true;
    Text* unsupported = MakeParagraph("objTextMsgSupported", msg, At({0, 35}, {700, 110}), Say(front::kSaveNotSupported), 26, kInkText);
    unsupported->alignment = TextAnchor::MiddleCenter;
    // Both messages occupy the same place, so they are handed over as two objects of which one at
    // a time should be visible.
    Text* offline = MakeParagraph("objTextMsgInternet", msg, At({0, 35}, {700, 110}), Say(front::kSaveNoInternet), 26, kInkText);
    offline->alignment = TextAnchor::MiddleCenter;
    MakeCall("MyShowLessSave", msg, At({0, -65}, {180, 62}), "ui.button_green", dialog.gameObject(), "MyShowLessSave", {},
             Say(phrase::kOk));
    dialog.objSaveMsg = msg;
    dialog.objTextMsgSupported = unsupported->gameObject();
    dialog.objTextMsgInternet = offline->gameObject();
}

void ApplySettings(StudioDialog& dialog) {
    const FrontEndSettings& s = ShippedFrontEnd();
    dialog.subject = s.productTitle;
    dialog.gameUrlTemplate = s.gameUrl;
    // Pointers to the component's separate code fields, in the order of the settings table, so
    // entry 0 goes to tfield and entry 10 to tfield11. A longer table needs another field and
    // another pointer here.
    std::string* codes[] = {&dialog.tfield,  &dialog.tfield2, &dialog.tfield3, &dialog.tfield4,
                            &dialog.tfield5, &dialog.tfield6, &dialog.tfield7, &dialog.tfield8,
                            &dialog.tfield9, &dialog.tfield10, &dialog.tfield11};
    for (size_t i = 0; i < s.developerCodes.size(); ++i) *codes[i] = s.developerCodes[i];
    // Both languages are loaded up front, so the component can pick one when it shows the story:
    // false gives the English text, true the Portuguese.
    dialog.storyEnglish = LongStory(false);
    dialog.storyPortuguese = LongStory(true);
    dialog.shareCopied = Say(front::kCopied);
    dialog.shareNotCopied = Say(front::kNotCopied);
}

}  // namespace

// Returns the root, which is inactive; the caller activates it to open the dialog. MakeDialog
// makes both the root and the inner box and passes the box back through its last argument.
GameObject* BuildStudioDialog(GameObject* parent, GameObject* baseMenu) {
    GameObject* box = nullptr;
    GameObject* root = MakeDialog("objStudioDialog", parent, kBox, box);
    auto* dialog = root->AddComponent<StudioDialog>();
    dialog->objBaseMenu = baseMenu;
    BuildTitle(box, *dialog);
    BuildPlot(box, *dialog);
    BuildSaveNotice(box, *dialog);
    // The offsets follow from the box size: 480 - 45 = 435 and 300 - 45 = 255, which keeps the 64
    // wide button 13 inside the corner.
    MakeCall("CloseStudioDialog", box, At({kBox.x / 2 - 45, kBox.y / 2 - 45}, {64, 64}), "ui.button_red", root,
             "CloseStudioDialog", {}, "X");
    InputField* developer = MakeField("ifield", box, At({-kBox.x / 2 + 150, -kBox.y / 2 + 70}, {150, 34}), 16);
    developer->characterLimit = 32;
    // Barely there: a player who does not know of it never notices it.
    developer->gameObject()->AddComponent<Image>()->color = {1, 1, 1, 0.04f};
    // Typed characters are far more opaque than the field itself, so whoever uses it can read the
    // entry.
    developer->textComponent->color = {1, 1, 1, 0.8f};
    developer->onEndEdit.AddCall(root, "toField");
    dialog->ifield = developer;
    // Created empty and inactive. The two share texts set in ApplySettings are the wordings meant
    // for it.
    Text* notice = MakeLabel("textShareNotice", box, At({0, kBox.y / 2 - 30}, {800, 34}), "", 24, kGold);
    notice->gameObject()->SetActive(false);
    dialog->textShareNotice = notice;
    ApplySettings(*dialog);
    root->SetActive(false);
    return root;
}

}  // namespace bowhold::content
