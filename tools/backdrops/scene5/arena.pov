// Backdrop 5, first layer: the floodlit ancient arena at night. Rendered with a
// transparent sky (+UA); fireworks.cpp paints the sky, the bursts and the smoke
// behind it.
#version 3.7;
global_settings { assumed_gamma 1.0 max_trace_level 5 }

camera {
  perspective
  location <-40, 6, -178>
  look_at  <36, 50, 0>
  right x
  up y
  angle 58
}

// ---------------------------------------------------------------- stone
#declare Travertine = texture {
  pigment {
    average pigment_map {
      [2 granite color_map {
          [0.0 color rgb <0.62, 0.55, 0.45>]
          [0.6 color rgb <0.74, 0.67, 0.55>]
          [1.0 color rgb <0.55, 0.48, 0.39>] } scale 2.5]
      [1 bozo turbulence 0.6 color_map {
          [0.0 color rgb <0.45, 0.40, 0.33>]
          [0.5 color rgb <0.75, 0.68, 0.57>]
          [1.0 color rgb <0.80, 0.74, 0.63>] } scale <3, 6, 3>]
    }
  }
  normal {
    average normal_map {
      [1 granite 0.6 scale 0.8]
      [1 gradient y 0.5 scale 0.7 slope_map { [0 <0, 1>] [0.9 <1, 0>] [1 <0, 0>] }]
      [1 crackle 0.4 scale 1.5]
    }
  }
  finish { diffuse 0.9 ambient 0 specular 0.02 }
}

// The inner ring, seen through the outer arches, glows with the lamps hidden
// in the vaulted corridors.
#declare InnerGlow = texture {
  Travertine
  finish { diffuse 0.9 ambient 0 emission rgb <0.30, 0.13, 0.035> specular 0.02 }
}

// ---------------------------------------------------------------- the ring
// Ellipse of the outer facade and the bays along it.
#declare EA = 94;
#declare EB = 78;
#declare NBays = 80;
// tier floors: arcades of three storeys and the closed attic
#declare TierY = array[5] { 0, 10.8, 22.6, 34.2, 48.5 }

#macro ArchCut(w, base, spring)
  union {
    box { <-6, base, -w / 2>, <6, spring, w / 2> }
    cylinder { <-6, spring, 0>, <6, spring, 0>, w / 2 }
  }
#end

// One bay of the facade, built along local x (outward) and z (along the wall),
// standing on the ellipse at the origin; top is where the ruin breaks it off.
#macro Bay(len, depth, top, withAttic)
  #local Body = difference {
    box { <-depth, 0, -len / 2 - 0.05>, <0.2, top, len / 2 + 0.05> }
    object { ArchCut(4.3, -1, 7.4) }
    object { ArchCut(4.1, TierY[1] + 1.4, TierY[1] + 7.3) }
    object { ArchCut(4.1, TierY[2] + 1.4, TierY[2] + 7.1) }
    #if (withAttic)
      box { <-6, TierY[3] + 5.2, -0.7>, <6, TierY[3] + 7.6, 0.7> }
    #end
  }
  union {
    object { Body }
    // engaged half-columns between the arches, one order per storey
    #for (ti, 0, 2)
      #if (TierY[ti] + 1 < top)
        cylinder { <0.1, TierY[ti] + 0.9, -len / 2>, <0.1, min(top, TierY[ti + 1] - 1.2), -len / 2>, 0.62 }
        box { <-0.5, TierY[ti], -len / 2 - 0.95>, <0.95, TierY[ti] + 0.9, -len / 2 + 0.95> }
      #end
      #if (TierY[ti + 1] < top)
        // entablature above each storey
        box { <-0.2, TierY[ti + 1] - 1.2, -len / 2 - 0.1>, <0.75, TierY[ti + 1] - 0.2, len / 2 + 0.1> }
        box { <-0.2, TierY[ti + 1] - 0.2, -len / 2 - 0.1>, <1.05, TierY[ti + 1] + 0.3, len / 2 + 0.1> }
      #end
    #end
    #if (withAttic)
      // flat pilasters on the attic and the crowning cornice
      box { <-0.3, TierY[3] + 0.3, -len / 2 - 0.5>, <0.55, top - 1.4, -len / 2 + 0.5> }
      box { <-0.2, top - 1.4, -len / 2 - 0.1>, <0.95, top - 0.4, len / 2 + 0.1> }
      box { <-0.2, top - 0.4, -len / 2 - 0.1>, <1.25, top, len / 2 + 0.1> }
      // consoles for the awning masts
      box { <0.2, TierY[3] + 2.2, -0.35>, <0.9, TierY[3] + 2.9, 0.35> }
    #end
  }
#end

// Height of the outer ring at parameter angle a (degrees), as the ruin stands: whole
// round the far side and the left, standing to its full four storeys right up to
// the break, which steps down storey by storey in a ragged edge; gone on the right,
// where only the lower inner ring and the cut radial walls remain.
#declare RR = seed(5055);
#declare BreakA = 252;   // the broken end of the outer wall
#declare GapEnd = 40;    // where it starts again round the far side
#macro OuterTop(a)
  #local aa = mod(a + 360, 360);
  #if (aa >= 150 & aa <= BreakA)
    #local h = TierY[4];
  #elseif (aa > BreakA & aa < BreakA + 14)
    // one storey less for each bay past the break, each top broken off unevenly
    #local st = floor((aa - BreakA) / 4.5);
    #local h = TierY[3 - st] + (1.5 + 4 * rand(RR)) * (st < 3);
  #elseif (aa >= BreakA + 14 | aa <= GapEnd - 14)
    #local h = 0;
  #elseif (aa > GapEnd - 14 & aa < GapEnd)
    #local f = (GapEnd - aa) / 14;
    #local h = TierY[4] - f * (TierY[4] - 4) + (rand(RR) - 0.5) * 4;
  #else
    #local h = TierY[4];
  #end
  h
#end
// The second ring: three storeys behind the whole outer wall, broken down to two
// and less where it stands in the open.
#macro InnerTop(a)
  #local aa = mod(a + 360, 360);
  #local Bare = (aa >= BreakA + 14 | aa <= GapEnd - 14);
  #if (Bare)
    #local h = TierY[1] + 8 + 5 * sin(radians(aa * 9)) * sin(radians(aa * 4 + 30)) + 5 * (rand(RR) - 0.5);
  #else
    #local h = TierY[3] - 0.5 + 3 * sin(radians(aa * 7));
  #end
  h
#end

#macro Ring(ea, eb, outer, depth)
  #for (i, 0, NBays - 1)
    #local a0 = 360 * i / NBays;
    #local a1 = 360 * (i + 1) / NBays;
    #local am = (a0 + a1) / 2;
    #local P0 = <ea * cos(radians(a0)), 0, eb * sin(radians(a0))>;
    #local P1 = <ea * cos(radians(a1)), 0, eb * sin(radians(a1))>;
    #local Pm = (P0 + P1) / 2;
    #local Tg = P1 - P0;
    #local L = vlength(Tg);
    #local Nrm = vnormalize(<Tg.z, 0, -Tg.x>);
    #if (outer)
      #local Top = OuterTop(am);
    #else
      #local Top = InnerTop(am);
    #end
    #if (Top > 1.5)
      object {
        Bay(L, depth, Top, (Top > TierY[3] + 6))
        rotate y * degrees(atan2(-Nrm.z, Nrm.x))
        translate Pm
        #if (outer)
          texture { Travertine }
        #else
          texture { InnerGlow }
        #end
      }
    #end
  #end
#end


// outer facade, then the second ring behind the ambulatory
Ring(EA, EB, true, 2.6)
Ring(EA - 8.5, EB - 8.5, false, 2.4)

// Where the outer wall is gone, the walls that carried its vaults stand cut open:
// one radial wall at each pier, from the stub of the outer pier up to the second
// ring, its top broken off in a slope, a passage arched through its foot.
#declare RS = seed(77);
#for (i, 0, NBays - 1)
  #local aa = 360 * i / NBays;
  #if (aa >= BreakA + 14 | aa <= GapEnd - 14)
    #local P = <EA * cos(radians(aa)), 0, EB * sin(radians(aa))>;
    #local Nrm = vnormalize(<P.x / (EA * EA), 0, P.z / (EB * EB)>);
    #local Hi = TierY[1] + 1 + 9 * rand(RS);
    #local Ho = 2 + 6 * rand(RS);
    difference {
      box { <-8.6, 0, -1.1>, <0.2, Hi + 2, 1.1> }
      // the broken top: a slope from the second ring down to the outer pier
      plane { y, 0 rotate z * degrees(atan2(Hi - Ho, 8.8)) translate <0, Ho + 0.2 * (Hi - Ho) / 8.8, 0> }
      object { ArchCut(3.6, -1, 4.8) rotate y * 90 translate <-4.3, 0, 0> }
      texture { Travertine }
      rotate y * degrees(atan2(-Nrm.z, Nrm.x))
      translate P
    }
  #end
#end
// the stepped seating inside, falling to the arena floor
#declare Cavea = union {
  #for (k, 0, 11)
    #local ka = EA - 11 - 3.6 * k;
    #local kb = EB - 11 - 3.6 * k;
    cylinder { <0, 0, 0>, <0, 33 - 2.5 * k, 0>, 1 scale <ka, 1, kb> }
  #end
  texture { Travertine }
}
object { Cavea }
cylinder { <0, 0, 0>, <0, 4.5, 0>, 1 scale <EA - 54, 1, EB - 54> pigment { color rgb <0.35, 0.28, 0.20> } finish { diffuse 0.8 } }

// ---------------------------------------------------------------- the square
// Dry travertine flagstones, each its own shade, worn and jointed.
plane {
  y, 0
  texture {
    pigment {
      average pigment_map {
        [2 cells color_map { [0 color rgb <0.16, 0.13, 0.10>] [1 color rgb <0.36, 0.31, 0.25>] } scale <2.3, 1, 1.5>]
        [1 granite color_map { [0 color rgb <0.14, 0.12, 0.10>] [1 color rgb <0.34, 0.30, 0.25>] } scale 0.7]
        [1 brick color rgb <0.03, 0.025, 0.02>, color rgb <0.30, 0.26, 0.21> brick_size <2.3, 1, 1.5> mortar 0.12 rotate x * 90]
      }
    }
    normal { average normal_map { [1 brick 0.6 brick_size <2.3, 1, 1.5> mortar 0.12 rotate x * 90] [1 granite 0.3 scale 0.5] } }
    finish { diffuse 0.8 ambient 0 specular 0.08 roughness 0.03 }
  }
}
// Fallen stones on the near square, left where they came down and set out for the
// visitors: column drums on their sides, cornice blocks, a capital, a broken shaft still
// standing, each of its own size and turn, caught by the lamps and the floodlights.
#declare RF = seed(5757);
#declare Drum = cylinder { <0, 0, -0.5>, <0, 0, 0.5>, 1 }
#declare Capital = union {
  box { <-1.3, 0.8, -1.3>, <1.3, 1.2, 1.3> }
  cone { <0, 0, 0>, 0.85, <0, 0.8, 0>, 1.15 }
  torus { 0.9, 0.12 translate y * 0.1 }
}
#declare Cornice = union {
  box { <-1.6, 0, -0.7>, <1.6, 0.7, 0.7> }
  box { <-1.6, 0.7, -0.95>, <1.6, 0.95, 0.7> }
  box { <-1.6, 0.95, -1.15>, <1.6, 1.2, 0.7> }
}
#for (k, 0, 29)
  #local Px = -78 + 118 * rand(RF);
  #local Pz = -166 + 70 * rand(RF);
  #local Sz = 0.9 + 1.1 * rand(RF);
  #local Kind = rand(RF);
  #local Turn = 360 * rand(RF);
  #local Tilt = 14 * (rand(RF) - 0.5);
  object {
  #if (Kind < 0.4)
    object { Drum scale <Sz * 0.9, Sz * 0.9, Sz * (0.8 + rand(RF))> rotate z * Tilt translate <0, Sz * 0.85, 0> }
  #elseif (Kind < 0.72)
    object { Cornice scale Sz rotate z * Tilt * 0.5 }
  #elseif (Kind < 0.9)
    object { Capital scale Sz rotate x * (rand(RF) < 0.5 ? 0 : 100) translate <0, Sz * (rand(RF) < 0.5 ? 0 : 1.1), 0> }
  #else
    cylinder { <0, 0, 0>, <0.3 * rand(RF), Sz * (3 + 3 * rand(RF)), 0.3 * rand(RF)>, Sz * 0.85 }
  #end
  texture { Travertine scale 0.6 translate <Px, 0, Pz> }
  rotate y * Turn
  translate <Px, 0, Pz>
  }
#end
// low lamps along the visitors' path, each a warm globe with its own pool of light
#for (k, 0, 4)
  #local Lp = <-70 + 26 * k + 6 * sin(k * 2.1), 0, -128 + 9 * cos(k * 1.7)>;
  union {
    cylinder { <0, 0, 0>, <0, 3.4, 0>, 0.09 }
    sphere { <0, 3.6, 0>, 0.32 texture { pigment { color rgb <1.0, 0.82, 0.55> } finish { emission 3 diffuse 0 } } }
    pigment { color rgb <0.05, 0.045, 0.04> }
    translate Lp
  }
  light_source { Lp + <0, 3.2, 0> color rgb <1.0, 0.70, 0.40> * 0.9 fade_distance 9 fade_power 2 }
#end

// the city round the square: dark blocks of houses, a few windows still lit
#declare RC = seed(4242);
#declare Houses = union {
  #for (k, 0, 70)
    #local a = -70 + 250 * k / 70;
    #local d = 300 + 140 * rand(RC);
    #local hw = 14 + 16 * rand(RC);
    #local hh = 14 + 16 * rand(RC);
    box { <-hw, 0, -9>, <hw, hh, 9> rotate y * (-a + 90 + 20 * (rand(RC) - 0.5)) translate <d * cos(radians(a)), 0, d * sin(radians(a)) + 40> }
  #end
}
object {
  Houses
  texture {
    pigment { color rgb <0.035, 0.03, 0.03> }
    finish { diffuse 0.6 ambient 0 }
  }
  texture {
    pigment {
      cells
      color_map { [0 color rgbt <0, 0, 0, 1>] [0.93 color rgbt <0, 0, 0, 1>] [0.94 color rgbt <1.0, 0.75, 0.40, 0>] [1 color rgbt <1.0, 0.80, 0.50, 0>] }
      scale <2.2, 3.2, 2.2>
    }
    finish { emission 0.6 diffuse 0 }
  }
}
// umbrella pines at the edge of the square
#declare PineTex = texture {
  pigment { color rgb <0.04, 0.06, 0.03> }
  normal { bumps 1.2 scale 1.2 }
  finish { diffuse 0.7 ambient 0 }
}
#macro Pine(P, h, r)
  union {
    cylinder { <0, 0, 0>, <0.8, h, 0.2>, 0.5 pigment { color rgb <0.08, 0.06, 0.05> } }
    blob {
      threshold 0.5
      #local RP = seed(int(P.x * 13 + P.z * 7 + 1000));
      #for (k, 0, 24)
        sphere { <(rand(RP) - 0.5) * 1.7 * r, (rand(RP) - 0.3) * 0.45 * r, (rand(RP) - 0.5) * 1.7 * r>, 0.55 * r, 1 }
      #end
      translate <0.8, h + 0.2 * r, 0.2>
      texture { PineTex }
    }
    translate P
  }
#end
Pine(<125, 0, -25>, 13, 8)
Pine(<150, 0, 25>, 15, 9)
Pine(<118, 0, -68>, 12, 8)
Pine(<175, 0, 70>, 14, 9)
Pine(<210, 0, 120>, 13, 10)
Pine(<140, 0, 60>, 11, 7)
Pine(<-130, 0, 190>, 14, 9)

// ---------------------------------------------------------------- lights
// warm floodlights on the ground, aimed up the facade
#for (a, 150, 330, 12)
  #local Pf = <(EA + 26) * cos(radians(a)), 0.8, (EB + 26) * sin(radians(a))>;
  #local Pt = <(EA - 2) * cos(radians(a)), 26, (EB - 2) * sin(radians(a))>;
  light_source {
    Pf
    color rgb <1.0, 0.54, 0.21> * 1.6
    spotlight
    point_at Pt
    radius 24 falloff 42 tightness 4
    fade_distance 48 fade_power 2
  }
#end
// the floodlights spill onto the paving round their feet, and lamps off to the
// right light the near square
#for (a, 150, 330, 12)
  light_source {
    <(EA + 24) * cos(radians(a)), 2.5, (EB + 24) * sin(radians(a))>
    color rgb <1.0, 0.58, 0.26> * 0.5
    fade_distance 9 fade_power 2
  }
#end
light_source { <40, 9, -150> color rgb <1.0, 0.70, 0.40> * 1.0 fade_distance 22 fade_power 2 }
light_source { <-60, 9, -140> color rgb <1.0, 0.70, 0.40> * 0.6 fade_distance 22 fade_power 2 }
// the glow from inside: the cavea lit warm, seen through the arches
#for (k, 0, 5)
  light_source {
    <(EA - 30) * cos(radians(60 * k + 20)), 14, (EB - 30) * sin(radians(60 * k + 20))>
    color rgb <1.0, 0.70, 0.36> * 2.2
    fade_distance 45 fade_power 2
  }
#end
// the bursts overhead cast coloured light on the top of the walls
light_source { <-40, 150, 20> color rgb <1.0, 0.70, 0.30> * 0.8 fade_distance 150 fade_power 2 }
light_source { <90, 170, 60> color rgb <1.0, 0.20, 0.25> * 0.8 fade_distance 150 fade_power 2 }
light_source { <50, 110, 30> color rgb <0.30, 0.50, 1.0> * 0.8 fade_distance 150 fade_power 2 }
// faint moonless sky fill
light_source { <-500, 800, -900> color rgb <0.03, 0.04, 0.07> shadowless }
