#include "game/level_ui/FloatingTextManager.h"

#include "engine/render/Camera.h"
#include "game/core/SpawnSystemHelper.h"
#include "game/level_ui/FloatingText.h"

namespace bowhold {

FloatingTextManager* FloatingTextManager::Instance = nullptr;

void FloatingTextManager::Awake() { Instance = this; }

void FloatingTextManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void FloatingTextManager::ShowText(const std::string& message, Vector2 localOffset, Color textColor,
                                   Vector2 ownerPosition, int fontSize) {
    if (!FloatingText) return;
    GameObject* copy = SpawnSystemHelper::GetNextObject(FloatingText, false);
    if (!copy) return;
    myCamera = Camera::main();
    if (GameObject* parent = FloatTextParent.get()) copy->transform().SetParent(&parent->transform(), false);
    if (auto* text = copy->GetComponent<bowhold::FloatingText>())
        text->SetText(message, textColor, ownerPosition + localOffset, fontSize);
    copy->SetActive(true);
}

}  // namespace bowhold
