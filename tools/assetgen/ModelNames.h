#pragma once

// File names that the models, their textures and the sample maps share. Texture file names are
// what the models' materials store; the texture registry finds them by the part before the ".".

namespace assetgen {

inline constexpr const char* kBarkTexture = "bark.tga";
inline constexpr const char* kLeavesTexture = "leaves.tga";
inline constexpr const char* kNeedlesTexture = "needles.tga";
inline constexpr const char* kCrateTexture = "woodbox.bmp";
inline constexpr const char* kBarrelTexture = "barrel.jpg";
inline constexpr const char* kRockTexture = "rock.jpg";
inline constexpr const char* kMarbleTexture = "marble.bmp";

inline constexpr const char* kTreeModel = "tree.3ds";
inline constexpr const char* kPineModel = "pine.3ds";
inline constexpr const char* kCrateModel = "crate.3ds";
inline constexpr const char* kBarrelModel = "barrel.3ds";
inline constexpr const char* kRockModel = "rock.3ds";
inline constexpr const char* kPillarModel = "pillar.3ds";
inline constexpr const char* kLampModel = "lamppost.3ds";

}  // namespace assetgen
