# The layers of src/, lowest first, and the folders each uses directly. A folder may include its own
# headers, those of the folders it uses, and everything those may include; nothing else. CMake links the
# libraries by this table and the layering check in the tests reads it.
set(TV_LAYERS platform kernel audio physics input render ui core balance
    stage character objects enemies gameplay_ui play frontend app)
set(TV_USES_platform "")
set(TV_USES_kernel platform)
set(TV_USES_audio kernel)
set(TV_USES_physics kernel)
set(TV_USES_input kernel)
set(TV_USES_render audio physics input)
set(TV_USES_ui render)
set(TV_USES_core ui)
set(TV_USES_balance core)
set(TV_USES_stage balance)
set(TV_USES_character stage)
set(TV_USES_objects stage)
# Enemies show effects and drop pick-ups.
set(TV_USES_enemies stage objects)
set(TV_USES_gameplay_ui character objects enemies)
set(TV_USES_play gameplay_ui)
set(TV_USES_frontend play)
set(TV_USES_app frontend)

# The engine's folders sit under src/engine/; the game's folders form the one library tv_game.
set(TV_ENGINE_LAYERS platform kernel audio physics input render ui)
set(TV_GAME_LAYERS stage character objects enemies gameplay_ui play frontend)

# tv_layer_reach(<folder> <out>): every folder <folder> may include, itself excluded.
function(tv_layer_reach folder out)
  set(reach)
  set(pending ${TV_USES_${folder}})
  while(pending)
    list(POP_FRONT pending next)
    if(NOT next IN_LIST reach)
      list(APPEND reach ${next})
      list(APPEND pending ${TV_USES_${next}})
    endif()
  endwhile()
  set(${out} ${reach} PARENT_SCOPE)
endfunction()
