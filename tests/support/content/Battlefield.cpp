#include "tests/support/content/Battlefield.h"

#include "content/Content.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "tests/support/game/StandInFortress.h"

namespace bowhold::test {

using content::kLayerEnemy;
using content::kLayerFortress;
using content::kLayerGround;

void BuildBattlefield() {
    // Body parts are solid so that heavy balls bounce off them; they must not catch the enemies'
    // own bombs and bullets, which share their layer.
    Physics2D::IgnoreLayerCollision(kLayerEnemy, kLayerEnemy);

    GameObject* ground = GameObject::Create("Ground");
    ground->layer = kLayerGround;
    ground->transform().SetPosition({0, kGroundTop - 2, 0});
    ground->AddComponent<BoxCollider2D>()->size = {60, 4};

    GameObject* fortress = GameObject::Create("StandInFortress");
    fortress->layer = kLayerFortress;
    fortress->transform().SetPosition({kFortressX, kGroundTop + kFortressHeight * 0.5f, 0});
    fortress->AddComponent<BoxCollider2D>()->size = {kFortressWidth, kFortressHeight};
    fortress->AddComponent<StandInFortress>();
}

}  // namespace bowhold::test
