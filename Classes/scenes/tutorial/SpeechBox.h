#pragma once
// The speech boxes of the island's conversations: one line at a time slides in from the left or the right
// edge with the speaker's head, name and line, and slides out when tapped. Back and touches elsewhere
// don't close it. The scene strings them into chains through its popup queue (Conversations.cpp).
//
// Layouts "merge/scene/DialogLeftDlg.csb" and "merge/scene/DialogRightDlg.csb": "img_animal", "name",
// "saying" and the tap area "btn_click".

#include "dialogs/GameDialog.h"

/// The speaker of the witch's lines; 1..11 are the animals by index.
constexpr int SPEAKER_WITCH = 0;

class SpeechBox : public GameDialog {
public:
    /// Lines shorter than this many bytes (in the current language) are set larger.
    static constexpr size_t LONG_LINE_BYTES = 89;
    static constexpr float SHORT_LINE_FONT = 26;
    static constexpr float LONG_LINE_FONT = 24;
    static constexpr float SHOW_SECONDS = 0.25f;
    static constexpr float CLOSE_SECONDS = 0.15f;

    /// The head, name and line of a speaker (0 the witch, 1..11 the animals); a key is the English line.
    virtual bool initWithAnimal(int speaker, const char* key);

    void onBeforeShow() override;
    engine::FiniteTimeAction* getDefaultShowAction() override;
    engine::FiniteTimeAction* getDefaultCloseAction() override;
    void onLanguageChanged() override;

    int getSpeaker() const { return speaker_; }
    const std::string& getKey() const { return key_; }

protected:
    /// -1 for the box that comes from the left, +1 for the one from the right.
    virtual int side() const = 0;
    virtual const char* layout() const = 0;

private:
    /// The window's width in the popup's parent's units.
    float screenWidth() const;

    int speaker_ = -1;
    std::string key_;
};

class DialogLeftDialog : public SpeechBox {
public:
    static DialogLeftDialog* create() { return createDialog<DialogLeftDialog>(); }

protected:
    int side() const override { return -1; }
    const char* layout() const override { return "merge/scene/DialogLeftDlg.csb"; }
};

class DialogRightDialog : public SpeechBox {
public:
    static DialogRightDialog* create() { return createDialog<DialogRightDialog>(); }

protected:
    int side() const override { return 1; }
    const char* layout() const override { return "merge/scene/DialogRightDlg.csb"; }
};
