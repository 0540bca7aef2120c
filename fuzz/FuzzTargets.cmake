# libFuzzer targets, one per fuzz/<name>_fuzz.cpp, built by `scripts/build Fuzz` into build/Fuzz/fuzz/.
# The sources the parsers need are compiled once with coverage and the sanitizers into one archive;
# each target pulls from it only the objects it reaches, so this build stays a fraction of the game's.
# A parser that comes to depend on another source gets a link error naming it: add it below.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "BOWSTRING_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()

set(FUZZ_PARSER_SOURCES
  # the parsers and the readers of stored values
  engine/crypto/Base64.cpp engine/crypto/Pkcs7.cpp engine/crypto/Utf16.cpp
  engine/crypto/Ciphers.cpp engine/crypto/Pbkdf2.cpp engine/crypto/Rijndael256.cpp engine/crypto/SecureRandom.cpp
  engine/store/Json.cpp engine/ui/RichText.cpp
  game/foundation/language/FuncStr.cpp game/foundation/language/GameLanguage.cpp
  game/foundation/language/Parse.cpp game/foundation/language/SystemLanguage.cpp
  game/foundation/save/EncryptString.cpp game/foundation/save/GamePref.cpp
  game/foundation/save/GameLongPreference.cpp game/foundation/save/GameLongPreferenceEncrypt.cpp
  game/foundation/util/UniversalFunc.cpp
  game/meta/catalogue/Armor.cpp game/meta/catalogue/ArmorPref.cpp game/meta/catalogue/GlobalCoinFunction.cpp
  game/meta/catalogue/RecordField.cpp game/meta/catalogue/ShopArmorList.cpp
  game/meta/rewards/ShopChestList.cpp game/meta/offers/NotificationQueue.cpp
  game/meta/catalogue/WeaponPref.cpp game/foundation/save/GameBooleanPreference.cpp engine/core/TextFormat.cpp
  game/meta/progression/ArchievementKinds.cpp game/meta/progression/ArchievementRecord.cpp
  game/services/geo/IPTracerAsset.cpp
  game/combat/body/JointUtility.cpp
  # what they reach: the object model, resources, the store, hinges
  engine/core/App.cpp engine/core/Component.cpp engine/core/ComponentHooks.cpp engine/core/SystemHooks.cpp
  engine/core/Engine.cpp engine/core/GameObject.cpp
  engine/core/Handlers.cpp engine/core/LiveCache.cpp engine/core/LocalClock.cpp engine/core/Log.cpp engine/core/Object.cpp
  engine/core/Random.cpp engine/core/RectTransform.cpp engine/core/Resources.cpp engine/core/Scene.cpp
  engine/core/Scenes.cpp engine/core/Transform.cpp engine/core/MoveList.cpp engine/core/RunState.cpp
  engine/input/Input.cpp engine/input/InputScript.cpp
  engine/physics/Collider2D.cpp engine/physics/HingeJoint2D.cpp engine/physics/Joint2D.cpp
  engine/physics/PhysicsSystem.cpp engine/physics/Rigidbody2D.cpp engine/physics/internal/ContactFilter.cpp
  engine/physics/internal/ContactRecorder.cpp engine/physics/internal/PhysicsWorld.cpp
  engine/physics/internal/CapsuleShape.cpp engine/physics/internal/HeldContacts.cpp
  engine/render/Sprite.cpp engine/render/SpriteRegistry.cpp
  engine/store/PreferenceStore.cpp engine/store/SqliteStatement.cpp
  game/foundation/save/GameIntegerPreference.cpp game/foundation/save/GameStringPreference.cpp
  game/foundation/save/StoreWrite.cpp)
list(TRANSFORM FUZZ_PARSER_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/)

set(FUZZ_SANITIZERS address,undefined)
add_library(bowstring_fuzz_parsers STATIC ${FUZZ_PARSER_SOURCES})
target_include_directories(bowstring_fuzz_parsers PUBLIC ${CMAKE_SOURCE_DIR})
# UB stops the run like a crash, so the fuzzer keeps the input that caused it.
target_compile_options(bowstring_fuzz_parsers PUBLIC
  -fsanitize=fuzzer-no-link,${FUZZ_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
bowstring_engine_dependencies(bowstring_fuzz_parsers)

file(GLOB FUZZ_TARGET_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*_fuzz.cpp)
set(FUZZ_TARGETS)
foreach(src ${FUZZ_TARGET_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,${FUZZ_SANITIZERS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,${FUZZ_SANITIZERS})
  target_link_libraries(${name} PRIVATE bowstring_fuzz_parsers)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  list(APPEND FUZZ_TARGETS ${name})
endforeach()
add_custom_target(bowstring_fuzz DEPENDS ${FUZZ_TARGETS})
