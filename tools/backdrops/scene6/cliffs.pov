// Backdrop 6: sea cliffs of layered sandstone in the late afternoon. From a boat off the
// coast, a line of headlands runs from the near left into the haze; every cliff is built
// of beds of rock, hard ones standing out as ledges and overhangs, soft ones worn back;
// the sea breaks into ragged foam at their feet and round two stacks.
// Units are metres; x runs along the coast's seaward side, z away from the viewer.
#version 3.7;
#include "functions.inc"
global_settings {
  assumed_gamma 1.0
  max_trace_level 6
}

// The set's one light: a low afternoon sun from behind the viewer's right, so the
// seaward faces turned to us are lit and the sun itself, and its glitter, stay out of
// the picture.
#declare Sun = vnormalize(<0.40, 0.42, -0.80>);
light_source {
  Sun * 100000 color rgb <1.75, 1.42, 1.02>
  #ifndef (Fast) area_light <2000, 0, 0>, <0, 0, 2000>, 2, 2 adaptive 0 circular orient #end
}
light_source { <-3000, 5000, 2000> color rgb <0.26, 0.30, 0.40> shadowless }
light_source { <4000, -300, 500> color rgb <0.08, 0.11, 0.13> shadowless }

#ifndef (NoCam) camera {
  perspective
  location <95, 78, -75>
  look_at <-40, 26, 260>
  angle 56
  right x
}
#end

// ---- the coast ----------------------------------------------------------------------
// Shore(z): the x of the cliffs' foot at distance z, a line of headlands and coves that
// bends left into the distance.
#declare Shore = function(z) {
  -8 - 0.36 * z + 0.00022 * z * z + 26 * sin(z / 95 + 0.6) + 14 * sin(z / 41 + 2.0) + 7 * f_noise3d(0, 0, z / 30) - 3.5
}
// Beds: the cliff's profile steps inward bed by bed; hard beds (the even ones, of varying
// thickness) jut out, soft ones are cut back. Bed(h) is how far the face stands out at
// height h (0..1 of the cliff), before the whole face leans back.
#declare BedN = 9;
#declare Bed = function(h) {
  4.5 * pow(abs(sin(pi * BedN * (h + 0.03 * sin(h * 23)))), 0.35) * (0.6 + 0.5 * f_noise3d(h * 7, 3, 0))
}
// Height of the land at (x, z): the top rolls from 55 to 80 m; the face rises from the foot
// in a steep lean (Lean m back over its height), its beds standing out, and is cut by
// erosion noise so no two bays share a profile.
#declare TopH = function(x, z) { 62 + 14 * f_noise3d(x / 160, 0.5, z / 160) + 6 * f_noise3d(x / 40, 2.5, z / 40) - 10 }
#declare Inland = function(x, z) {
  Shore(z) - x + 7 * f_noise3d(x / 18, 7, z / 18) + 3 * f_noise3d(x / 5, 9, z / 5) - 4
    - 9 * pow(max(0, f_noise3d(x / 60, 13, z / 7) - 0.45), 1.2)
}
#declare Lean = 22;
#declare FaceH = function(d, top) {
  select(d, -6 + 0.6 * d,
    select(d - Lean, top * min(1, (d + Bed(d / Lean)) / Lean), top))
}
#declare Land = function(x, z) { FaceH(Inland(x, z), TopH(x, z)) }

// Height fields: the near coast finely, the far coast coarsely. A height field's function
// reads its second argument from the far edge to the near one: (1 - y) below.
#declare HMin = -8;
#declare HMax = 90;
#macro CoastField(X0, X1, Z0, Z1, Res)
  height_field {
    function Res, Res { min(0.999, max(0, (Land(X0 + x * (X1 - X0), Z0 + (1 - y) * (Z1 - Z0)) - HMin) / (HMax - HMin))) }
    smooth
    scale <X1 - X0, HMax - HMin, Z1 - Z0>
    translate <X0, HMin, Z0>
  }
#end

// Rock: sandstone beds in ochre, rust and grey shale, each bed its own shade, streaked
// down the face by rain; grass on the tops where the ground is level.
#declare BedPigment = pigment {
  gradient y
  color_map {
    [0.00 color rgb <0.50, 0.36, 0.24>]
    [0.10 color rgb <0.62, 0.46, 0.30>]
    [0.18 color rgb <0.40, 0.34, 0.30>]
    [0.27 color rgb <0.70, 0.52, 0.34>]
    [0.36 color rgb <0.56, 0.38, 0.24>]
    [0.44 color rgb <0.36, 0.32, 0.30>]
    [0.55 color rgb <0.66, 0.50, 0.33>]
    [0.63 color rgb <0.74, 0.58, 0.40>]
    [0.72 color rgb <0.46, 0.36, 0.28>]
    [0.82 color rgb <0.64, 0.44, 0.28>]
    [0.91 color rgb <0.38, 0.33, 0.30>]
    [1.00 color rgb <0.50, 0.36, 0.24>]
  }
  turbulence <0.25, 0.04, 0.25> octaves 4
  scale 70 / BedN
  rotate <2, 0, -3>
}
#declare Streaks = pigment {
  bozo
  color_map { [0 color rgb <0.20, 0.18, 0.16>] [0.5 color rgb <0.55, 0.46, 0.36>] [1 color rgb <0.95, 0.88, 0.76>] }
  turbulence 0.3
  scale <1.2, 16, 1.2>
}
#declare RockTex = texture {
  pigment { average pigment_map { [3 BedPigment] [1 Streaks] } }
  normal {
    average normal_map {
      [1 granite 0.9 scale 1.5]
      [1 crackle 0.7 scale <3, 1.2, 3> turbulence 0.3]
      [1 gradient y 1.2 slope_map { [0 <0, 1>] [0.5 <1, 0>] [1 <0, -1>] } scale 70 / BedN turbulence 0.05]
    }
  }
  finish { diffuse 0.85 ambient 0 specular 0.05 roughness 0.1 }
}
#declare Grass = texture {
  pigment {
    granite
    color_map {
      [0.0 color rgb <0.22, 0.34, 0.10>]
      [0.4 color rgb <0.36, 0.44, 0.14>]
      [0.7 color rgb <0.50, 0.48, 0.20>]
      [1.0 color rgb <0.30, 0.38, 0.12>]
    }
    scale 14
  }
  normal { granite 0.6 scale 0.8 }
  finish { diffuse 0.8 ambient 0 }
}
#declare Wet = texture {
  pigment { color rgb <0.16, 0.14, 0.12> }
  normal { granite 0.8 scale 1.2 }
  finish { diffuse 0.7 specular 0.3 roughness 0.02 ambient 0 }
}
#declare LandTex = texture {
  function { min(0.999, max(0, (y + 4) / 80)) }
  texture_map {
    // the foot dark and wet where the surf reaches, then bare beds; only near the top do
    // level ledges carry grass
    [0.00 Wet]
    [0.05 Wet]
    [0.08 RockTex]
    [0.62 RockTex]
    [0.70 slope y texture_map { [0.00 RockTex] [0.70 RockTex] [0.80 Grass] [1.00 Grass] }]
    [1.00 slope y texture_map { [0.00 RockTex] [0.70 RockTex] [0.80 Grass] [1.00 Grass] }]
  }
}

union {
  CoastField(-260, 120, -20, 520, 900)
  CoastField(-1400, 900, 500, 3400, 600)
  texture { LandTex }
}

// ---- stacks --------------------------------------------------------------------------
// Two stacks cut off from the headlands: blobs squared by the same beds.
#macro Stack(P, R, H, Seed)
  isosurface {
    function {
      max(pow(pow(abs(x / R), 3) + pow(abs(z / R), 3), 1 / 3) - 1 + 0.6 * f_noise3d(x / 4 + Seed, y / 5, z / 4)
            - 0.12 * pow(abs(sin(pi * BedN * y / 70)), 0.35) + 0.35 * max(0, y / H - 0.7),
          y - H * (1 + 0.08 * f_noise3d(x / 4, Seed, z / 4)))
    }
    contained_by { box { <-2 * R, -10, -2 * R>, <2 * R, H * 1.3, 2 * R> } }
    max_gradient 6
    accuracy 0.01
    texture { LandTex }
    translate P
  }
#end
Stack(<Shore(70) + 30, 0, 70>, 7, 38, 3)
Stack(<Shore(240) + 45, 0, 240>, 5, 24, 8)

// ---- the sea ---------------------------------------------------------------------------
// Foam from the same shore: a band of broken white water at the foot, frayed by noise at
// three scales, spent foam drifting out in irregular patches, and wind-torn whitecaps.
#declare Dist = function(x, z) { x - Shore(z) }
#declare Foam = function(x, z) {
  min(0.999, max(0,
    // surf at the foot, breaking and pulling back unevenly
    (1 - Dist(x, z) / (9 + 7 * f_noise3d(x / 14, 1, z / 14))) * (0.3 + 1.1 * f_noise3d(x / 2.5, 4, z / 2.5))
    // lace and spent foam further out
    + 0.9 * max(0, f_noise3d(x / 7, 5, z / 9) - 0.45) * (0.5 + f_noise3d(x / 1.6, 6, z / 1.6)) * exp(-Dist(x, z) / 45)
    // whitecaps on the open sea
    + 9 * max(0, f_noise3d(x / 3, 11, z / 2.2) - 0.55) * (f_noise3d(x / 60, 12, z / 60) > 0.36)
    // long streaks of spent foam drawn out by the wind, broken along their length
    + 1.4 * max(0, f_noise3d(x / 30, 14, z / 5) - 0.6) * f_noise3d(x / 2, 15, z / 2)
  ))
}
// round the stacks
#declare StackFoam = function(x, z) {
  max(0, 1 - (f_r((x - Shore(70) - 30) / 10, 0, (z - 70) / 10) - 0.65) * 1.6) * (0.6 + 0.7 * f_noise3d(x / 2, 7, z / 2))
  + max(0, 1 - (f_r((x - Shore(240) - 45) / 7.5, 0, (z - 240) / 7.5) - 0.6) * 1.6) * (0.6 + 0.7 * f_noise3d(x / 2, 8, z / 2))
}
plane {
  y, 0
  texture {
    // the body colour deepening away from the land, and the swell's faces light and dark
    // (a wave turned to the sky is paler), so the near sea is never one flat blue
    pigment {
      average
      pigment_map {
        [3 function { min(0.999, Dist(x, z) / 260) }
          color_map {
            [0.00 color rgb <0.05, 0.24, 0.32>]
            [0.25 color rgb <0.02, 0.12, 0.36>]
            [1.00 color rgb <0.015, 0.07, 0.32>]
          }]
        [2 waves frequency 1.3 scale <16, 1, 9> turbulence 0.8
          color_map { [0 color rgb <0.0, 0.01, 0.05>] [0.5 color rgb <0.03, 0.10, 0.30>] [1 color rgb <0.14, 0.28, 0.50>] }]
        [1 bumps scale <3, 1, 1.5>
          color_map { [0 color rgb <0.0, 0.04, 0.12>] [1 color rgb <0.08, 0.20, 0.40>] }]
      }
    }
    normal {
      average normal_map {
        [3 waves 1.5 frequency 1.3 scale <16, 1, 9> turbulence 0.8]
        [2 bumps 1.0 scale <3, 1, 1.5>]
        [2 ripples 0.5 frequency 3 scale 1.2 turbulence 0.8]
        [1 wrinkles 0.25 scale 0.7]
      }
    }
    finish { diffuse 0.45 ambient 0 emission 0.08 reflection { 0.12, 0.5 fresnel on } specular 0.25 roughness 0.02 conserve_energy }
  }
  texture {
    pigment {
      function { min(0.999, Foam(x, z) + StackFoam(x, z)) }
      color_map {
        [0.00 color rgbt <0.90, 0.95, 0.95, 1.0>]
        [0.30 color rgbt <0.80, 0.90, 0.90, 0.8>]
        [0.55 color rgbt <0.92, 0.95, 0.94, 0.25>]
        [1.00 color rgbt <1.00, 0.99, 0.96, 0.0>]
      }
    }
    normal { bumps 0.3 scale 0.5 }
    finish { diffuse 0.9 ambient 0 emission 0.05 }
  }
  interior { ior 1.33 }
}

// ---- the sky -------------------------------------------------------------------------
// Warm afternoon haze low, blue above, and cumulus drawn on a plane overhead through the
// view direction (x / y, z / y) so they shrink and crowd towards the horizon.
#declare SkyU = function(x, y, z) { x / (max(0, y) + 0.06) }
#declare SkyV = function(x, y, z) { z / (max(0, y) + 0.06) }
#declare CloudPat = function { pattern { bozo turbulence <0.8, 0.3, 0.5> octaves 7 omega 0.55 lambda 2.2 scale <1.1, 1, 0.6> } }
#declare Cloud = function(x, y, z) { min(0.999, max(0, 3.2 * (CloudPat(SkyU(x, y, z), 0, SkyV(x, y, z)) - 0.46))) }
#declare Shade = function(x, y, z) {
  min(0.999, max(0, 2.2 * (CloudPat(SkyU(x, y, z) - 0.12, 0, SkyV(x, y, z) + 0.1) - CloudPat(SkyU(x, y, z), 0, SkyV(x, y, z))) + 0.5))
}
sky_sphere {
  pigment {
    gradient y
    color_map {
      [0.00 color rgb <0.92, 0.80, 0.62>]
      [0.05 color rgb <0.66, 0.72, 0.82>]
      [0.16 color rgb <0.30, 0.48, 0.84>]
      [0.45 color rgb <0.13, 0.30, 0.78>]
      [1.00 color rgb <0.07, 0.20, 0.66>]
    }
  }
  pigment {
    function { Cloud(x, y, z) * (y > 0) }
    pigment_map {
      [0.00 color rgbt <1, 1, 1, 1>]
      [0.25 function { Shade(x, y, z) } color_map { [0 color rgbt <1.1, 0.98, 0.86, 0.4>] [1 color rgbt <0.56, 0.54, 0.62, 0.4>] }]
      [0.60 function { Shade(x, y, z) } color_map { [0 color rgb <1.15, 1.02, 0.88>] [1 color rgb <0.52, 0.50, 0.58>] }]
      [1.00 function { Shade(x, y, z) } color_map { [0 color rgb <1.10, 0.98, 0.84>] [1 color rgb <0.46, 0.44, 0.52>] }]
    }
  }
}
// haze over the distance
fog { fog_type 2 distance 6500 color rgb <0.70, 0.78, 0.90> fog_offset 0 fog_alt 40 }

// ---- gulls ---------------------------------------------------------------------------
// A few gulls riding the updraught off the cliffs: two bent wings each.
#macro Gull(P, S, Yaw)
  union {
    cylinder { 0, <-1, 0.25, 0>, 0.08 }
    cylinder { <-1, 0.25, 0>, <-2, 0.05, 0.2>, 0.06 }
    cylinder { 0, <1, 0.25, 0>, 0.08 }
    cylinder { <1, 0.25, 0>, <2, 0.05, 0.2>, 0.06 }
    sphere { 0, 0.18 scale <1, 1, 2.2> }
    pigment { color rgb <0.95, 0.94, 0.90> }
    finish { diffuse 0.9 ambient 0.1 }
    scale S rotate y * Yaw translate P
  }
#end
Gull(<10, 52, 60>, 0.55, 20)
Gull(<-6, 58, 90>, 0.5, -15)
Gull(<28, 40, 40>, 0.6, 35)
Gull(<-30, 70, 150>, 0.6, 5)
