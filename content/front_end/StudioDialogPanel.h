#pragma once
// The studio dialog of the home scene ("objStudioDialog"): title, version and credits; the story
// in a scroll view; rate, share and the cloud-save notice behind MORE; the magic word; and the
// unlabelled developer field in the corner. Hidden until opened.

namespace bowhold {
class GameObject;
}

namespace bowhold::content {

// `baseMenu` is shown again when the dialog closes.
GameObject* BuildStudioDialog(GameObject* parent, GameObject* baseMenu);

}  // namespace bowhold::content
